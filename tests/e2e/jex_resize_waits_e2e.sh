#!/bin/sh
# A resize while jex waits for a key at a prompt, a warning or the help
# screen is followed at once: the windows are tiled into the new rows and
# drawn, then the prompt (its answer so far kept), the warning or the help
# at their new rows.
. "$E2E_LIB"

jex_scratch 64
i=1
while [ "$i" -le 60 ]; do
    echo "line $i"
    i=$((i + 1))
done > "$work/f.txt"

start_rows_in 40 "$work" "$JEX" f.txt
wait_row 40 "^ F=1  W=1"

# "String to find: " on row 39, the terminal shrunk to 24 rows: the prompt on
# row 23 with its answer, the status line on row 24; the answer goes on.
send S-F5
wait_row 39 "^String to find:"
send -l "line 3"
wait_row 39 "^String to find: line 3"
resize 24
wait_row 24 "^ F=1  W=1"
wait_row 23 "^String to find: line 3 *$"
row 22 | grep -qx "line 21" || fail "the text is not drawn at the new size: $(row 22)"
send -l "3"
send Enter
wait_row 1 " 33:1 *$"

# A warning on row 23, the terminal shrunk to 12 rows: the warning on row 11;
# its key brings the text back and is not typed.
send S-F5
wait_row 23 "^String to find:"
send -l "zzz"
send Enter
wait_row 23 "^Warning: string \"zzz\" not found : press a key"
resize 12
wait_row 12 "^ F=1  W=1"
wait_row 11 "^Warning: string \"zzz\" not found : press a key"
send -l "x"
wait_gone "Warning"
screen | grep -q "xline" && fail "the key that ended the warning was typed"
row 1 | grep -q "^ 1a  f.txt" || fail "the header is not on row 1: $(row 1)"

# Help opened at 24 rows: its bottom border on row 24. Grown to 40 rows: the
# whole chart, its border on row 25, blank below; shrunk to 12: the border
# on row 12. A key shows the text at that size.
resize 24
wait_row 24 "^ F=1  W=1"
send F1
wait_for "Control    # = Shift"
wait_row 24 "^╘═*╛$"
row 23 | grep -q "#F7 - replace forward" || fail "row 23 is not the chart's: $(row 23)"
resize 40
wait_row 25 "^╘═*╛$"
row 24 | grep -q "#F8 - replace backward" || fail "row 24 is not the chart's: $(row 24)"
row 30 | grep -q "[^ ]" && fail "the screen below the chart is not blank: $(row 30)"
resize 12
wait_row 12 "^╘═*╛$"
send -l "y"
wait_row 12 "^ F=1  W=1"
row 1 | grep -q "^ 1a  f.txt" || fail "the text is not back: $(row 1)"
screen | grep -q "yline" && fail "the key that ended the help was typed"
send F3
wait_ended "$(pid_of jex)" 10 jex
echo "ok"
