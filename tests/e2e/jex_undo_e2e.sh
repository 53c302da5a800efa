#!/bin/sh
# jex in a real terminal: typing, a deleted line and a block delete are
# undone with Alt-Backspace and made again with Alt-R; undoing back to the
# text as loaded clears the modified mark; a new change drops what was
# undone; the file saved is the text on the screen.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
printf 'one\ntwo\nthree\nfour\n' > "$work/list.txt"

start_in "$work" sh -c "\"$JEX\" list.txt; echo \"[exit \$?]\"; sleep 30"
wait_for "End of File"
wait_row 2 "one"

# Typing on the first line, then the second line deleted: two steps.
send -l "XY"
send Down M-d
wait_row 3 "three"
screen | grep -q "\*list.txt" || fail "no modified mark after the changes"
row 2 | grep -qx "XYone" || fail "the typing is not on the screen"

# Undo takes back the delete, then the typing: the modified mark goes.
send M-BSpace
wait_row 3 "two"
send M-BSpace
wait_row 2 "one"
wait_gone "*list.txt"

# Redo makes both again.
send M-r
wait_row 2 "XYone"
send M-r
wait_row 3 "three"
wait_for "*list.txt"

# A line block of the first two lines deleted, and brought back.
send Up M-l Down M-l M-g
wait_row 2 "four"
send M-BSpace
wait_row 2 "XYone"
row 3 | grep -qx "three" || fail "the block came back wrong: $(row 3)"

# A new change after undo: redo has nothing left to make again (the
# delete of line 2 stays undone).
send M-BSpace
wait_row 3 "two"
send Home
send -l "Z"
send Down
wait_row 3 "Ztwo"
send M-r Home
send -l "!"
wait_row 4 "!three"
row 3 | grep -qx "Ztwo" || fail "redo came back after a new change"

send F2
wait_gone "*list.txt"
send F3
wait_for "[exit 0]"
printf 'XYone\nZtwo\n!three\nfour\n' > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$work/list.txt" || fail "the saved file differs: $(od -c "$work/list.txt" | head -8)"
echo "ok"
