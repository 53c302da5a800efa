#!/bin/sh
# jex in a real terminal: a new file, lines typed with indentation (indent
# mode carries it to the next line, backspace takes it back), one line deleted
# and undeleted elsewhere, saved with F2 and left with F3; the file on disk
# must be exactly what was typed, with CR LF line ends.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"

start_in "$work" sh -c "\"$JEX\" notes.txt; echo \"[exit \$?]\"; sleep 30"
wait_for "End of File"
wait_for "notes.txt"

# A new file has only its end-of-file line: Enter adds a line above it.
send Enter Up
send -l "first line"
send Enter
send -l "    indented"
send Enter
send -l "also indented"
send Enter BSpace
send -l "back"
wait_for "back"
screen | sed -n 3,4p | grep -qx "    indented" || fail "no indented line"
screen | sed -n 4p | grep -qx "    also indented" || fail "the indentation was not carried to the next line"
screen | sed -n 5p | grep -qx "back" || fail "backspace did not go back to the indentation above"

# Line 2 goes, and comes back below the line that followed it.
send Up Up M-d
wait_gone "    indented"
send Down M-y
wait_for "    indented"
screen | sed -n 3p | grep -qx "    also indented" || fail "wrong line deleted"
screen | sed -n 4p | grep -qx "    indented" || fail "the undeleted line is not at the cursor"

send F2
wait_gone "*notes.txt"
send F3
wait_for "[exit 0]"

printf 'first line\r\n    also indented\r\n    indented\r\nback\r\n' > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$work/notes.txt" || fail "the saved file differs: $(od -c "$work/notes.txt" | head -8)"
echo "ok"
