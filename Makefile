# Two commands do all the set-up on a fresh machine:
#   make run    builds FENK (and jex, which it opens results in) and runs FENK on
#               the bundled sample listing
#   make test   builds everything and runs every test
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Warnings are errors in CI (CI set in the environment); a plain build only warns.
WERROR ?= $(if $(CI),ON,OFF)

DIST ?= dist
RELEASE_BUILD ?= build-release

.PHONY: all configure run test sanitize-build test-sanitize test-repeat bench fuzz release-build dist deb clean

all: configure
	cmake --build $(BUILD) -j$(JOBS)

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENK_WERROR=$(WERROR) >/dev/null

# FENK converts a copy of the sample in $(BUILD)/run, so its result line names
# the file written there.
run: configure
	cmake --build $(BUILD) -j$(JOBS) --target fenk jex help_text
	mkdir -p $(BUILD)/run
	cp data/sample.cd $(BUILD)/run/sample.cd
	cd $(BUILD)/run && ../bin/fenk sample.cd
	@echo "The converted list is $(BUILD)/run/sample.FNK"

test: all
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

sanitize-build:
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DFENK_SANITIZE=ON -DFENK_WERROR=$(WERROR) >/dev/null
	cmake --build $(ASAN_BUILD) -j$(JOBS)

test-sanitize: sanitize-build
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# make test-repeat E2E=jex_find N=20: the end-to-end script (every one when E2E
# is not given) N times in a row under the sanitizer build, with one busy loop
# per core beside it; it stops at the first failing run and names it.
N ?= 20
E2E ?=
test-repeat: sanitize-build
	sh tests/e2e/repeat_under_load.sh $(ASAN_BUILD) $(N) $(E2E)

# libFuzzer runs of tests/fuzz (needs clang: apt-get install clang). New
# inputs go to $(FUZZ_BUILD)/corpus; copy the telling ones to tests/fuzz/corpus.
fuzz:
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang: apt-get install clang"; exit 1; }
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFENK_FUZZ=ON >/dev/null
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_key_decoder_input fuzz_listing_conversion fuzz_jex_random_keys
	@for t in key_decoder_input:key_decoder listing_conversion:conversion jex_random_keys:jex_keys; do \
	  name=$${t%%:*}; corpus=$${t##*:}; mkdir -p $(FUZZ_BUILD)/corpus/$$corpus; \
	  echo "== fuzz_$$name ($(FUZZ_SECONDS) s)"; \
	  ASAN_OPTIONS=detect_leaks=0 $(FUZZ_BUILD)/tests/fuzz_$$name -max_total_time=$(FUZZ_SECONDS) -max_len=8192 \
	    -timeout=10 -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/corpus/$$corpus tests/fuzz/corpus/$$corpus || exit 1; \
	done

# Every benchmark at its default sizes (about a minute and a half here); a
# benchmark that fails makes the whole run fail.
bench: all
	@status=0; for b in $(BUILD)/bench/*_bench; do echo "== $$b"; $$b || { echo "$$b failed"; status=1; }; done; \
	exit $$status

# The release build (hardened, optimised, no tests): the distribution folder
# and the Debian package are made from it.
release-build:
	cmake -S . -B $(RELEASE_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
	    -DFENK_BUILD_TESTS=OFF -DFENK_BUILD_BENCH=OFF -DFENK_WERROR=$(WERROR) >/dev/null
	cmake --build $(RELEASE_BUILD) -j$(JOBS)

# The distribution folder: the ten package files (stripped release programs),
# from which ./install runs.
dist: release-build
	rm -rf $(DIST)
	cp -R $(RELEASE_BUILD)/package $(DIST)
	@echo "The distribution folder is $(DIST): cd $(DIST) && ./install"

# A Debian package (fenk and jex in /usr/bin, help.txt in /usr/share/fenk).
deb: release-build
	cd $(RELEASE_BUILD) && cpack -G DEB
	@ls $(RELEASE_BUILD)/deb/*.deb

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(RELEASE_BUILD) $(DIST)
