# Two commands do all the set-up on a fresh machine:
#   make run    builds everything and runs FENK on the bundled sample listing
#   make test   builds everything and runs every test
BUILD ?= build
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Warnings are errors in CI (CI set in the environment); a plain build only warns.
WERROR ?= $(if $(CI),ON,OFF)

DIST ?= dist
DEB_BUILD ?= build-deb

.PHONY: all configure run test test-sanitize bench dist deb clean

all: configure
	cmake --build $(BUILD) -j$(JOBS)

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENK_WERROR=$(WERROR) >/dev/null

run: all
	mkdir -p $(BUILD)/run
	cd $(BUILD)/run && ../formatter/fenk ../../data/sample.cd
	@echo "The converted list is $(BUILD)/run/sample.FNK"

test: all
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-sanitize:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFENK_SANITIZE=ON -DFENK_WERROR=$(WERROR) >/dev/null
	cmake --build $(ASAN_BUILD) -j$(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

bench: all
	@for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b; done

# The distribution folder: the ten package files, from which ./install runs.
dist: all
	rm -rf $(DIST)
	cp -R $(BUILD)/package $(DIST)
	@echo "The distribution folder is $(DIST): cd $(DIST) && ./install"

# A Debian package (fenk and jex in /usr/bin, help.txt in /usr/share/fenk).
deb:
	cmake -S . -B $(DEB_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DFENK_BUILD_TESTS=OFF -DFENK_BUILD_BENCH=OFF -DFENK_WERROR=$(WERROR) >/dev/null
	cmake --build $(DEB_BUILD) -j$(JOBS)
	cd $(DEB_BUILD) && cpack -G DEB
	@ls $(DEB_BUILD)/deb/*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(DEB_BUILD) $(DIST)
