#!/bin/sh
# The Debian package, made with CPack from this build, passes lintian's
# pedantic check: no error, no warning and no hardening tag. Skipped (status
# 77) where lintian or the Debian packaging tools are not installed.
set -eu
for tool in lintian dpkg-shlibdeps dpkg-deb; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "skipped: $tool is not installed (apt-get install lintian dpkg-dev)"
        exit 77
    }
done
stage=$(mktemp -d "${TMPDIR:-/tmp}/fenk-deb-XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$stage" && "$CPACK" --config "$BUILD_DIR/CPackConfig.cmake" -G DEB -B "$stage/out" > "$stage/cpack.log" 2>&1) ||
    { cat "$stage/cpack.log" >&2; fail "cpack could not make the package"; }
deb=$(ls "$stage"/out/*.deb)
dpkg-deb -c "$deb" | grep -q " ./usr/share/lintian/overrides/fenk$" || fail "the package has no lintian overrides"

lintian -I -E --pedantic --no-cfg "$deb" > "$stage/lintian.txt" 2>&1 || true
cat "$stage/lintian.txt"
grep -q '^[EW]: ' "$stage/lintian.txt" && fail "lintian reports errors or warnings"
grep -q 'hardening' "$stage/lintian.txt" && fail "lintian reports a hardening tag"
grep -q '^[A-Z]: fenk: .*-description' "$stage/lintian.txt" && fail "lintian finds fault with the description"
echo "ok"
