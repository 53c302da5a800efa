#!/bin/sh
# jex stopped with kill -TSTP while a large paste is still arriving: the rest
# of the paste goes to the shell. After fg jex takes keys again: what it had of
# the paste is in the text, unchanged, the keys typed after fg are editing
# keys, and F2 and F3 work.
#
# Every pasted line is made of "#" only (of varying lengths), so whatever byte
# the stop splits the paste at, the rest is comment lines to the shell, never a
# command.
. "$E2E_LIB"

jex_scratch 256

awk 'BEGIN { for (i = 1; i <= 20000; i++) { n = 1 + (i * 7) % 60; s = ""; while (length(s) < n) s = s "#"; print s } }' \
    > "$E2E_DIR/paste.txt"
printf 'one\n' > "$work/p.txt"
start_in "$work" env PS1='$ ' HISTFILE= bash --norc --noprofile -i
wait_for "\$"
send -l "\"$JEX\" p.txt"
send Enter
wait_for " 1a  p.txt"
pid=$(pid_of jex)
before=$(bytes_read "$pid")
paste_file "$E2E_DIR/paste.txt"
# The stop comes once jex has read the first of the paste.
wait_reads_past "$pid" $((before + 4096))
kill -TSTP "$pid"
wait_state "$pid" T 10 "jex did not stop"

# The terminal hands the shell the rest of the paste before any key typed
# after it. The paste ends with a line end, so what the shell may have left
# on its input line is a piece of the paste's end marker ("~", "[201~" ...):
# Enter runs it as a command that is not found. The line after it shows the
# shell is through; should a stray byte still spoil that line ("~echo: command
# not found"), it is typed again, numbered anew.
send Enter
try=0
echoed=
while [ "$try" -lt 5 ] && [ -z "$echoed" ]; do
    try=$((try + 1))
    send -l "echo \"end of the paste: \$((6 * 7)) try $try\""
    send Enter
    i=0
    while [ "$i" -lt 600 ]; do
        now=$(screen)
        if printf '%s\n' "$now" | grep -q "^end of the paste: 42 try $try"; then
            echoed=1
            break
        fi
        [ "$(printf '%s\n' "$now" | grep -c 'echo.*command not found')" -lt "$try" ] || break
        sleep 0.1
        i=$((i + 1))
    done
done
[ -n "$echoed" ] || fail "the shell never ran the line typed after the paste"
wait_row_last '^\$ *$' 10
send -l "fg"
send Enter
wait_for " 1a " 60
send -l "TYPED"
wait_for "TYPED" 10
send F2
wait_for " 1a  p.txt"
send F3
wait_gone " 1a "

# p.txt is the part of the paste jex took, then TYPED and "one".
tr -d '\r' < "$work/p.txt" > "$E2E_DIR/p.lf"
[ "$(grep -c TYPED "$E2E_DIR/p.lf")" = 1 ] || fail "TYPED is not in p.txt once"
tail -n 1 "$E2E_DIR/p.lf" | grep -qx '#*TYPEDone' || fail "p.txt ends: $(tail -c 60 "$work/p.txt")"
sed 's/TYPEDone$//' "$E2E_DIR/p.lf" | head -c -1 > "$E2E_DIR/taken"
taken=$(wc -c < "$E2E_DIR/taken")
[ "$taken" -gt 0 ] || fail "none of the paste jex had read is in p.txt"
cmp -s -n "$taken" "$E2E_DIR/taken" "$E2E_DIR/paste.txt" ||
    fail "the text jex took is not the start of the paste: $(head -c 60 "$E2E_DIR/taken")"
stop_session
echo "ok"
