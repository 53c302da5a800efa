#!/bin/sh
# install in a real terminal: each letter is taken as it is typed (no Enter),
# echoed, refused or accepted; the package lands in D:\fenk.
. "$E2E_LIB"

dist="$E2E_DIR/dist"
cp -R "$PACKAGE_DIR" "$dist"
mkdir -p "$E2E_DIR/c" "$E2E_DIR/d"

start_in "$dist" sh -c "FENK_DRIVES='C=$E2E_DIR/c;D=$E2E_DIR/d' ./install; echo \"[exit \$?]\"; sleep 30"
wait_for "Please type the letter of the drive you wish to install to:"
send a
wait_for "You must install to drive C: or greater:"
send q
wait_for "That drive is not available, type another:"
send D
wait_for "[exit 0]"
screen | grep -qxF " D:\\fenk\\docs    built." || fail "no docs line"
screen | grep -qxF " Installation complete!" || fail "no completion line"
[ -x "$E2E_DIR/d/fenk/jex" ] && [ -f "$E2E_DIR/d/fenk/docs/fenk.doc" ] || fail "the files did not arrive"
echo "ok"
