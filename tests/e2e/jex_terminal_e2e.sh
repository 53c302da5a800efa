#!/bin/sh
# jex in terminals of other heights: the status line on the last row of a
# 24-row and a 40-row terminal, a resize redrawn at once without a key, and a
# bracketed paste of indented, tabbed lines into an empty file, kept exactly
# as pasted (the last line given its line end); a pasted line too long is
# split with one warning; a paste of megabytes goes in as one; "Saving" is
# on the screen while a save runs.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
printf 'one\ntwo\n' > "$work/a.txt"
report="echo \"[exit \$?]\"; sleep 30"

# 24 rows: the status line is the last row, the window ends above it.
start_rows_in 24 "$work" sh -c "\"$JEX\" a.txt; $report"
wait_for " 1a  a.txt"
row 24 | grep -q "^ F=1  W=1   mem=" || fail "row 24 is not the status line: $(row 24)"
row 24 | grep -q "mem=[0-9]*[KMG]\{0,1\} *Indent" || fail "the free space runs into Indent: $(row 24)"
row 24 | grep -q "mem=[^ ]\{1,7\} " || fail "the free space fills more than seven cells: $(row 24)"

# Bigger: the status line follows at once, without a key.
resize 40
wait_row 40 "^ F=1  W=1" 5
row 24 | grep -q "F=1" && fail "the old status line stayed on row 24"
# Smaller again, with a split window: both stay on screen.
send F9
wait_for " 1b  a.txt"
resize 20
wait_row 20 "^ F=1  W=2" 5
screen | grep -qF " 1a  a.txt" || fail "the upper window is gone after shrinking"
send F3 F3
wait_for "[exit 0]"
stop_session

# A 40-row start, a paste into an empty file, saved exactly as pasted.
printf 'if (x) {\n\tint y = 1;   \n        return y;\n}\n    trailing  ' > "$work/paste.txt"
start_rows_in 40 "$work" sh -c "\"$JEX\" new.txt; $report"
wait_for " 1a  new.txt"
row 40 | grep -q "^ F=1  W=1" || fail "row 40 is not the status line: $(row 40)"
paste_file "$work/paste.txt"
wait_for " 1a *new.txt"
wait_for "s=5"
wait_for "5:15"
row 6 | grep -q "^    trailing" || fail "the last pasted line is not on row 5: $(row 5)"
send F2
wait_for " 1a  new.txt"
[ "$(od -An -c "$work/new.txt" | tr -d ' \n')" = "$(printf 'if (x) {\r\n\tint y = 1;   \r\n        return y;\r\n}\r\n    trailing  \r\n' | od -An -c | tr -d ' \n')" ] \
    || fail "new.txt: $(od -An -c "$work/new.txt")"

# A line of 300 characters: split at 254, one warning.
awk 'BEGIN { for (i = 0; i < 300; i++) printf "x"; printf "\n" }' > "$work/long.txt"
send C-Home Home
paste_file "$work/long.txt"
wait_for "Warning: pasted lines longer than 254 characters were split: press a key"
send Enter
wait_gone "Warning:"
wait_for "s=7"
send F2
wait_for " 1a  new.txt"
[ "$(head -n 1 "$work/new.txt" | tr -d '\r' | wc -c)" -eq 255 ] || fail "the first line is not 254 characters"
[ "$(sed -n 2p "$work/new.txt" | tr -d '\r' | wc -c)" -eq 47 ] || fail "the second line is not the other 46"
send F3
wait_for "[exit 0]"
stop_session

# Six megabytes pasted at once: one paste, every line as it was.
awk 'BEGIN { for (i = 1; i <= 100000; i++) printf "line %d of a big paste\twith a tab\n", i }' > "$work/big.txt"
start_in "$work" sh -c "\"$JEX\" big-copy.txt; $report"
wait_for " 1a  big-copy.txt"
paste_file "$work/big.txt"
wait_for "s=100000" 30
send F2
wait_for " 1a  big-copy.txt"
tr -d '\r' < "$work/big-copy.txt" | cmp -s - "$work/big.txt" || fail "the big paste was not saved as pasted"
send F3
wait_for "[exit 0]"
stop_session

# A save that takes its time shows "Saving" while it runs: here the file has
# become a FIFO, and the write waits until something reads it.
printf 'old\n' > "$work/slow.txt"
start_in "$work" sh -c "\"$JEX\" slow.txt; $report"
wait_for " 1a  slow.txt"
send -l "new "
wait_for " 1a *slow.txt"
rm "$work/slow.txt"
mkfifo "$work/slow.txt"
send F2
wait_for "File changed on disk since it was read. Overwrite? (y/n)"  # the FIFO is not the file read
send y
wait_for "Saving 'slow.txt'"
[ "$(tr -d '\r' < "$work/slow.txt")" = "new old" ] || fail "the save did not go through"
wait_for " 1a  slow.txt"
send F3
wait_for "[exit 0]"
echo "ok"
