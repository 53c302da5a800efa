#!/bin/sh
# The build tree as a newcomer runs it: fenk, jex, install and help.txt lie in
# one folder, and that fenk, started there from another directory with no jex
# on PATH or in the home directory, finds jex beside it for ediT and its help
# text for the Help button.
. "$E2E_LIB"

bin=$(dirname "$FENK")
for name in fenk jex install help.txt; do
    [ -f "$bin/$name" ] || fail "$bin/$name is not in the build tree's program folder"
done
[ "$(dirname "$JEX")" = "$bin" ] || fail "jex is built into $(dirname "$JEX"), not beside fenk in $bin"

work="$E2E_DIR/work"
mkdir -p "$work" "$E2E_DIR/home" "$E2E_DIR/nothing"
printf 'one\n' > "$work/notes.txt"
start_in "$work" sh -c "HOME='$E2E_DIR/home' JEX_POOL_MB=64 FENK_DRIVES='C=$work' PATH='$E2E_DIR/nothing' \"$FENK\"; echo \"[exit \$?]\"; sleep 30"
wait_for " ediT "

# The help text is found beside the program (the work directory has none).
send h
wait_for "Help  [Esc]"
send Escape
wait_gone "Help  [Esc]"

# ediT (its letter is T) opens notes.txt in the jex beside fenk.
send t
wait_for "notes.txt"
send n Enter
wait_for " 1a  $work/notes.txt"
send -l "EDITED "
wait_for " 1a *$work/notes.txt"
send F2
wait_for " 1a  $work/notes.txt"
send F3
wait_gone "notes.txt"
wait_for " ediT "
[ "$(tr -d '\r' < "$work/notes.txt")" = "EDITED one" ] || fail "notes.txt: $(od -An -c "$work/notes.txt")"
send_until "[exit 0]" e
echo "ok"
