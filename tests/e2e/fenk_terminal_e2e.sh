#!/bin/sh
# FENK in terminals that are not 80x25: a 20-row start shows what fits and a
# resize sends the whole screen at once, without a key; a pasted Write_Path of
# a real length is taken whole and used; a long missing listing's path loses
# its start in the one-row "File not found" window.
. "$E2E_LIB"

work="$E2E_DIR/work"
deep="$work/a-directory-with-a-long-name/another-level/and-the-lists-go-here"
mkdir -p "$deep"
cp "$HELP_TXT" "$work/help.txt"
cp "$SOURCE_DIR/data/sample.cd" "$work/sample.cd"
report="echo \"[exit \$?]\"; sleep 30"

start_rows_in 20 "$work" sh -c "\"$FENK\"; $report"
wait_for "FENK V2.14  BBS CD-DIRECTORY FORMATTER"
wait_for " ediT "
screen | grep -q "^└" && fail "the main screen's bottom row shows on a 20-row terminal"
# Growing: the rows that did not fit arrive at once.
resize 40
wait_row 25 "^└─*┘" 5
[ -z "$(row 30 | tr -d ' ')" ] || fail "rows below the screen are not blank: $(row 30)"
resize 24
wait_row 24 "│" 5
resize 25

# Menu, then Write_Path (P), and the path pasted.
send Enter
wait_for "Toggle Session Defaults: [return]"
send P
wait_for "Enter new Path:"
printf '%s' "$deep" > "$work/path.txt"
paste_file "$work/path.txt"
wait_for "Enter new Path:...ists-go-here"
send Enter
wait_gone "Enter new Path:"
wait_for "...E-LISTS-GO-HERE"
send Escape
wait_gone "Toggle Session Defaults"
# Run: sample.cd, written into the pasted directory.
send Down Enter
wait_for "sample.cd"
send s Enter
wait_for "- 40 Lines Written"
[ -f "$deep/sample.FNK" ] || fail "sample.FNK is not in the pasted Write_Path"
send Escape
wait_gone "Lines Written"
send Up Up Enter
wait_for "[exit 0]"
stop_session

# A missing listing with a long path: one row, its end and the message.
missing="$work/nowhere/at/all/in/this/tree/listing.cd"
start_in "$work" sh -c "\"$FENK\" \"$missing\"; $report"
wait_for "isting.cd - File not found"
screen | grep -qF "│...isting.cd - File not found│" || fail "the path was not cut from its start"
send Enter
wait_for "[exit 0]"
echo "ok"
