#!/bin/sh
# jex and a second program writing the same file: a line appended by the
# shell while jex has the file open is not overwritten unasked. F2 asks,
# n writes nothing; F4 asks again, y saves and closes.
. "$E2E_LIB"

jex_scratch 16
printf 'one\n' > "$work/chg.txt"
start_in "$work" sh -c "\"$JEX\" chg.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  chg.txt"
send -l "mine "
wait_for " 1a *chg.txt"
printf 'EXTERNAL\n' >> "$work/chg.txt"

send F2
wait_for "File changed on disk since it was read. Overwrite? (y/n)"
send n
wait_gone "File changed on disk"
wait_for " 1a *chg.txt"
[ "$(od -An -c "$work/chg.txt" | tr -d ' \n')" = 'one\nEXTERNAL\n' ] || fail "n wrote: $(od -An -c "$work/chg.txt")"

send F4
wait_for "File changed on disk since it was read. Overwrite? (y/n)"
send y
wait_for "[exit 0]"
[ "$(od -An -c "$work/chg.txt" | tr -d ' \n')" = 'mineone\n' ] || fail "y wrote: $(od -An -c "$work/chg.txt")"
[ "$(files_in "$work")" = "chg.txt " ] || fail "the save left: $(files_in "$work")"
echo "ok"
