#!/bin/sh
# jex and the signals of a real terminal: the window closed under an
# interactive shell, termination signals arriving during the rescue of a
# large file, a file-size limit while saving, and suspending with kill -TSTP
# and fg. Nothing typed may be lost, and the terminal is given back and taken
# again exactly.
. "$E2E_LIB"

jex_scratch 256




interactive_shell="env PS1=\$\  bash --norc --noprofile -i"

# 1. The terminal window closed while jex runs under an interactive shell.
printf 'first\nsecond\n' > "$work/notes.txt"
start_in "$work" sh -c "$interactive_shell"
wait_for "\$"
send -l "\"$JEX\" notes.txt"
send Enter
wait_for " 1a  notes.txt"
send -l "kept "
wait_for " 1a *notes.txt"
pid=$(pid_of jex)
[ -n "$pid" ] || fail "no jex under the shell"
tmux kill-session -t "$E2E_SESSION"
wait_ended "$pid"
[ "$(od -An -c "$work/notes.txt.save" | tr -d ' \n')" = 'keptfirst\r\nsecond\r\n' ] ||
    fail "closing the terminal: notes.txt.save is $(od -An -c "$work/notes.txt.save" 2>&1)"
[ "$(files_in "$work")" = "notes.txt notes.txt.save " ] || fail "closing the terminal left: $(files_in "$work")"
stop_session

# 2. Termination signals again and again while a large file is rescued.
rm -f "$work"/*
awk 'BEGIN { for (i = 0; i < 400000; i++) printf "line %d of a large file, long enough to take its time\n", i }' \
    > "$work/large.txt"
start_in "$work" sh -c "\"$JEX\" large.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  large.txt" 20
send -l "X"
wait_for " 1a *large.txt"
pid=$(pid_of jex)
kill -TERM "$pid"
# Let the first one be taken alone (pending together, SIGHUP would come
# first): the burst starts when the rescue has begun.
i=0
until [ "$(files_in "$work")" != "large.txt " ] || ! kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -lt 2000 ] || fail "the rescue never began"
    sleep 0.005
done
for i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
    kill -TERM "$pid" 2>/dev/null || break
    kill -HUP "$pid" 2>/dev/null || break
    sleep 0.005
done
# The program ends by one of the signals of the burst (SIGTERM or SIGHUP),
# and only after the rescue is complete.
wait_for "[exit 1" 20
screen | grep -qE '^\[exit (143|129)\]$' || fail "the burst did not end jex by its signals"
expected=$(($(wc -c < "$work/large.txt") + 400000 + 1))
[ "$(wc -c < "$work/large.txt.save")" -eq "$expected" ] ||
    fail "large.txt.save has $(wc -c < "$work/large.txt.save") bytes, not $expected"
[ "$(head -c 8 "$work/large.txt.save")" = "Xline 0 " ] || fail "large.txt.save does not hold the change"
[ "$(files_in "$work")" = "large.txt large.txt.save " ] || fail "the rescue left: $(files_in "$work")"
stop_session

# 3. A file-size limit (set in the shell that starts jex): the save fails
# with the usual warning, and jex, the file and the terminal live on.
rm -f "$work"/*
awk 'BEGIN { for (i = 0; i < 1000; i++) printf "a line that takes some room in the file %d\n", i }' > "$work/big.txt"
cp "$work/big.txt" "$E2E_DIR/big.orig"
start_in "$work" sh -c "ulimit -f 16; \"$JEX\" big.txt; echo \"[exit \$?]\"; stty -a | tr ' ' '\n' | grep -x -e icanon -e -icanon; echo \"[stty done]\"; sleep 30"
wait_for " 1a  big.txt"
send -l "Y"
wait_for " 1a *big.txt"
send F2
wait_for "cannot write to 'big.txt'"
send Space
wait_gone "cannot write to"
send F3
wait_for "Abandon changes? (y/n)"
send -l "y"
wait_for "[exit 0]"
wait_for "[stty done]"
screen | grep -qx "icanon" || fail "the terminal was not given back after the failed save"
cmp -s "$work/big.txt" "$E2E_DIR/big.orig" || fail "big.txt was changed by the failed save"
[ "$(files_in "$work")" = "big.txt " ] || fail "the failed save left: $(files_in "$work")"
stop_session

# 4. kill -TSTP gives the terminal back to the shell as at exit; fg takes it
# again: raw mode (nothing echoed, keys reach jex) and the whole screen.
rm -f "$work"/*
printf 'one\ntwo\n' > "$work/s.txt"
start_in "$work" sh -c "$interactive_shell"
wait_for "\$"
send -l "\"$JEX\" s.txt"
send Enter
wait_for " 1a  s.txt"
[ "$(tmux display -p -t "$E2E_SESSION" '#{alternate_on}')" = 1 ] || fail "jex is not in the alternate screen"
pid=$(pid_of jex)
kill -TSTP "$pid"
wait_for "Stopped"
[ "$(tmux display -p -t "$E2E_SESSION" '#{alternate_on}')" = 0 ] || fail "stopped in the alternate screen"
[ "$(tmux display -p -t "$E2E_SESSION" '#{mouse_any_flag}')" = 0 ] || fail "stopped with mouse reporting on"
send -l "echo shell-alive"
send Enter
wait_for "shell-alive"
send -l "fg"
send Enter
wait_for " 1a  s.txt"
wait_for "End of File"
[ "$(tmux display -p -t "$E2E_SESSION" '#{alternate_on}')" = 1 ] || fail "fg did not take the alternate screen again"
[ "$(tmux display -p -t "$E2E_SESSION" '#{mouse_any_flag}')" = 1 ] || fail "fg did not switch mouse reporting on again"
screen | sed -n 2p | grep -qx "one" || fail "the text was not drawn again"
send -l "typed"
wait_for "typedone"
send F2
wait_for " 1a  s.txt"
[ "$(od -An -c "$work/s.txt" | tr -d ' \n')" = 'typedone\r\ntwo\r\n' ] || fail "s.txt: $(od -An -c "$work/s.txt")"
send F3
wait_for "\$"
stop_session
echo "ok"
