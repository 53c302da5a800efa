#!/bin/sh
# cmake --install into a DESTDIR: exactly the expected files, the installed
# programs run, and the installed fenk converts with the installed help text
# from a directory that has none. The DOS-style installer is not installed.
set -eu
stage=$(mktemp -d "${TMPDIR:-/tmp}/fenk-destdir-XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$stage/root" "$CMAKE" --install "$BUILD_DIR" --prefix /opt/fenk >/dev/null
root="$stage/root/opt/fenk"
found=$(cd "$root" && find . -type f | sort | tr '\n' ' ')
expected="./bin/fenk ./bin/jex ./share/doc/fenk/changelog.gz ./share/doc/fenk/copyright ./share/doc/fenk/fenk.doc \
./share/doc/fenk/printdoc.bat ./share/doc/fenk/readme ./share/fenk/help.txt ./share/fenk/sample.cd \
./share/man/man1/fenk.1.gz ./share/man/man1/jex.1.gz "
[ "$found" = "$expected" ] || fail "installed files: $found"

[ "$("$root/bin/fenk" --version)" = "FENK 2.14" ] || fail "fenk --version"
[ "$("$root/bin/jex" --version)" = "jex 2.14" ] || fail "jex --version"

mkdir "$stage/work"
cp "$root/share/fenk/sample.cd" "$stage/work/"
out=$(cd "$stage/work" && "$root/bin/fenk" sample.cd < /dev/null)
[ "$out" = " sample.FNK  - 40 Lines Written" ] || fail "conversion said: $out"
[ ! -e "$stage/work/help.txt" ] || fail "help.txt appeared in the work directory"
head -n 1 "$stage/work/sample.FNK" | grep -q "^ARJ241A.EXE   ARJ 2.41a archiver" || fail "unexpected conversion"

# The installed readme speaks of this installation, not of the distribution
# folder's ./install.
grep -qF "./install" "$root/share/doc/fenk/readme" && fail "the installed readme tells of ./install"
grep -q "/usr/share/fenk" "$root/share/doc/fenk/readme" || fail "the installed readme does not say where the data is"

# The manual pages render without complaint (mandoc's lint too, when it is
# there: it reads the date of the .TH line).
if command -v mandoc >/dev/null 2>&1; then
    for page in fenk jex; do
        lint=$(gzip -dc "$root/share/man/man1/$page.1.gz" | mandoc -Tlint -W warning 2>&1) || fail "$page(1): $lint"
        [ -z "$lint" ] || fail "$page(1): $lint"
    done
fi
if command -v man >/dev/null 2>&1; then
    for page in fenk jex; do
        warnings=$(MANWIDTH=80 man --warnings -l "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
        [ -z "$warnings" ] || fail "$page(1): $warnings"
        MANWIDTH=80 man -l "$root/share/man/man1/$page.1.gz" 2>/dev/null | grep -q "^SYNOPSIS" || fail "$page(1) did not render"
    done
fi
echo "ok"
