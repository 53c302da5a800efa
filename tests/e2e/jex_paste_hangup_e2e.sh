#!/bin/sh
# A paste of several megabytes still arriving when jex is told to end: by
# SIGHUP with the terminal still there, and by the terminal closing. What the
# terminal sent of the paste is text the user gave: it is in NAME.save, and
# none of it reaches the shell after jex.
. "$E2E_LIB"

jex_scratch 256
interactive_shell="env PS1=\$\  bash --norc --noprofile -i"


awk 'BEGIN { for (i = 1; i <= 150000; i++) printf "pasted line %06d abcdefghijklmnopqrstuvwxyz\n", i }' > "$E2E_DIR/paste.txt"

# start_pasting: jex on p.txt (holding "one") under an interactive shell,
# the paste on its way to it (jex has read the first of it); $pid is jex.
start_pasting() {
    printf 'one\n' > "$work/p.txt"
    start_in "$work" sh -c "$interactive_shell"
    wait_for "\$"
    send -l "\"$JEX\" p.txt"
    send Enter
    wait_for " 1a  p.txt"
    pid=$(pid_of jex)
    before=$(bytes_read "$pid")
    paste_file "$E2E_DIR/paste.txt"
    wait_reads_past "$pid" $((before + 4096))
}

# 1. SIGHUP while the paste comes in: the whole paste is rescued, and the
# shell after jex gets none of it.
start_pasting
kill -HUP "$pid"
wait_ended "$pid" 20
[ -f "$work/p.txt.save" ] || fail "no p.txt.save after SIGHUP during a paste: $(ls -A "$work")"
lines=$(tr -cd '\n' < "$work/p.txt.save" | wc -c)
[ "$lines" -eq 150001 ] || fail "p.txt.save holds $lines lines, not the whole paste"
tr -d '\r' < "$work/p.txt.save" | sed -n '150000p;150001p' | tr '\n' '/' | grep -qx "pasted line 150000 abcdefghijklmnopqrstuvwxyz/one/" ||
    fail "p.txt.save ends: $(tail -c 100 "$work/p.txt.save")"
# A line typed after the paste shows the shell has read everything before it.
send -l 'echo "shell: $((6 * 7))"'
send Enter
wait_for "shell: 42" 20
screen | grep -q "command not found" && fail "the rest of the paste reached the shell"
stop_session

# 2. The terminal closes while the paste comes in: what had come is rescued.
rm -f "$work"/*
start_pasting
tmux kill-session -t "$E2E_SESSION"
wait_ended "$pid" 20
[ -f "$work/p.txt.save" ] || fail "no p.txt.save after the terminal closed during a paste: $(ls -A "$work")"
tr -d '\r' < "$work/p.txt.save" | head -n 1 | grep -qx "pasted line 000001 abcdefghijklmnopqrstuvwxyz" ||
    fail "p.txt.save begins: $(head -c 100 "$work/p.txt.save")"
stop_session
echo "ok"
