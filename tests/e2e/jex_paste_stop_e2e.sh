#!/bin/sh
# jex stopped with kill -TSTP while a large paste is still arriving: the rest
# of the paste goes to the shell (comment lines here, harmless). After fg jex
# takes keys again: what it had of the paste is in the text, the keys typed
# after fg are editing keys, and F2 and F3 work.
. "$E2E_LIB"

jex_scratch 256


awk 'BEGIN { for (i = 1; i <= 20000; i++) printf "# pasted line %06d abcdefghijklmnopqrstuvwxyz\n", i }' > "$E2E_DIR/paste.txt"
printf 'one\n' > "$work/p.txt"
start_in "$work" env PS1='$ ' HISTFILE= bash --norc --noprofile -i
wait_for "\$"
send -l "\"$JEX\" p.txt"
send Enter
wait_for " 1a  p.txt"
pid=$(pid_of jex)
paste_file "$E2E_DIR/paste.txt"
kill -TSTP "$pid"
i=0
until ps -o stat= -p "$pid" | grep -q '^T'; do
    i=$((i + 1))
    [ "$i" -lt 100 ] || fail "jex did not stop"
    sleep 0.05
done
# The shell reads what jex did not; wait until it is through. (The paste's
# end marker reaches the shell too; unless the shell took the start marker,
# it shows the marker as typed text, "^[[201~", on its input line.)
i=0
until screen | grep -v '^$' | tail -n 2 | tr '\n' '/' |
    grep -Eq "# pasted line 020000 abcdefghijklmnopqrstuvwxyz/(\\$ [~ ]*|.*\\[201~ *)/$"; do
    i=$((i + 1))
    [ "$i" -lt 150 ] || fail "the shell did not get through the rest of the paste"
    sleep 0.1
done
# A clean prompt first: Ctrl-C drops whatever the stray end marker left on
# the shell's input line.
send C-c
i=0
until screen | grep -v '^$' | tail -n 1 | grep -qx '\$ *'; do
    i=$((i + 1))
    [ "$i" -lt 100 ] || fail "the shell gave no clean prompt"
    send C-c
    sleep 0.1
done
send -l "fg"
send Enter
# bash names the job it brings back; if it did not take the line (it can
# still be reading what the paste left behind), the line is typed again.
i=0
until screen | grep -qF "p.txt"; do
    i=$((i + 1))
    if [ "$i" -eq 30 ]; then
        send C-c
        send -l "fg"
        send Enter
    fi
    [ "$i" -lt 100 ] || fail "the shell did not run fg"
    sleep 0.1
done
wait_for " 1a "
send -l "TYPED"
wait_for "TYPED" 5
send F2
wait_for " 1a  p.txt"
send F3
wait_gone " 1a "
# (When the stop came before any of the paste, all of it went to the shell.)
tr -d '\r' < "$work/p.txt" | head -n 1 | grep -qx -e "# pasted line 000001 abcdefghijklmnopqrstuvwxyz" -e "TYPEDone" ||
    fail "p.txt begins: $(head -c 60 "$work/p.txt")"
[ "$(grep -c TYPED "$work/p.txt")" = 1 ] || fail "TYPED is not in p.txt once"
tr -d '\r' < "$work/p.txt" | tail -n 1 | grep -q "one$" || fail "p.txt ends: $(tail -c 60 "$work/p.txt")"
stop_session
echo "ok"
