#!/bin/sh
# The distribution folder: ten files, files.lst telling their sizes, the zip
# holding them; install run from a copy of it with the drive letter typed on
# its input puts the package into D:\fenk and D:\fenk\docs, empties the folder,
# and the installed fenk converts the sample there.
set -eu
stage=$(mktemp -d "${TMPDIR:-/tmp}/fenk-dist-XXXXXX")
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

names="fenk jex fenk.doc help.txt printdoc.bat install readme files.lst fenk214.zip sample.cd"
cp -R "$PACKAGE_DIR" "$stage/dist"
[ "$(ls "$stage/dist" | wc -l)" -eq 10 ] || fail "the folder holds: $(ls "$stage/dist")"
for name in $names; do [ -f "$stage/dist/$name" ] || fail "$name is missing"; done

# files.lst: each file's size as it is, itself included.
for name in fenk jex fenk.doc help.txt printdoc.bat install readme sample.cd files.lst; do
    size=$(wc -c < "$stage/dist/$name" | tr -d ' ')
    grep -q "^$name  *$size\$" "$stage/dist/files.lst" || fail "files.lst has the wrong size for $name"
done
awk 'length > 80 { exit 1 }' "$stage/dist/fenk.doc" || fail "fenk.doc has lines over 80 columns"
listed=$(cd "$stage" && "$CMAKE" -E tar tf dist/fenk214.zip | sort | tr '\n' ' ')
[ "$listed" = "fenk fenk.doc files.lst help.txt install jex printdoc.bat readme sample.cd " ] || fail "zip: $listed"

mkdir "$stage/c" "$stage/d"
status=0
out=$(cd "$stage/dist" && printf 'd' | FENK_DRIVES="C=$stage/c;D=$stage/d" ./install) || status=$?
[ "$status" -eq 0 ] || fail "install ended with $status: $out"
printf '%s\n' "$out" | grep -qx " Installation complete!" || fail "no completion: $out"
printf '%s\n' "$out" | grep -qx " d:\\\\fenk\\\\docs    built." || fail "no docs line: $out"
[ -z "$(ls "$stage/dist")" ] || fail "left in the folder: $(ls "$stage/dist")"
for name in fenk jex help.txt install fenk214.zip sample.cd; do [ -f "$stage/d/fenk/$name" ] || fail "d:\\fenk\\$name"; done
for name in fenk.doc printdoc.bat readme files.lst; do [ -f "$stage/d/fenk/docs/$name" ] || fail "d:\\fenk\\docs\\$name"; done

out=$(cd "$stage/d/fenk" && ./fenk sample.cd < /dev/null)
[ "$out" = " sample.FNK  - 40 Lines Written" ] || fail "the installed fenk said: $out"

# The installed install, run again in the emptied folder.
out=$(cd "$stage/dist" && printf 'd' | FENK_DRIVES="C=$stage/c;D=$stage/d" "$stage/d/fenk/install")
[ "$out" = " FENK is Allready Installed!" ] || fail "second run said: $out"
echo "ok"
