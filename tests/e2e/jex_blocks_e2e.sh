#!/bin/sh
# jex in a real terminal: blocks between two files. A line block is copied
# from one file into the other, a line block moved across, a box deleted, a
# line block written to a new file; both files are saved and every file is
# checked byte for byte.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
printf 'alpha\r\nbeta\r\ngamma\r\n' > "$work/one.txt"
printf 'first\r\nsecond\r\n' > "$work/two.txt"

start_in "$work" sh -c "\"$JEX\" one.txt two.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  one.txt"
send M-l Down M-l            # line block: alpha, beta
wait_for "2:1"
send F9 M-F4                 # two.txt in the lower window
wait_for " 2a  two.txt"
send M-c                     # copy below the cursor line
wait_for " 2a *two.txt"
wait_for "s=4"
send F10                     # one.txt: mark gamma
wait_for " 1a  one.txt"
send Down M-l
wait_for "3:1"
send F10 M-m                 # move it into two.txt
wait_for "s=5"
wait_for " 1a *one.txt"
send M-b Down M-b M-g        # box of column 1 on lines 1-2, deleted
wait_for "2:1"
send M-l Down M-l M-w        # line block amma, alpha, written out
wait_for "Filename:"
send -l "block.txt"
send Enter
wait_gone "Filename:"
send F2
wait_for " 2a  two.txt"
send F10 F2
wait_for " 1a  one.txt"
send F3
wait_for "W=1"
send F3
wait_for "[exit 0]"

check() {
    got=$(od -An -c "$work/$1" | tr -d ' \n')
    [ "$got" = "$2" ] || fail "$1: $got"
}
check one.txt 'alpha\r\nbeta\r\n'
check two.txt 'irst\r\namma\r\nalpha\r\nbeta\r\nsecond\r\n'
check block.txt 'amma\r\nalpha\r\n'
echo "ok"
