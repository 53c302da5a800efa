#!/bin/sh
# FENK under an interactive shell, with jex started through ediT, stopped with
# kill -TSTP: jex alone, and the whole job again and again. Each time the
# shell gets the terminal back, fg brings jex back with its whole screen and
# its keys, and after jex ends FENK's screen is exactly as before.
. "$E2E_LIB"

fenk_beside_jex
printf 'one\ntwo\n' > "$work/notes.txt"
export JEX_POOL_MB=64


# back_in_jex: fg brought jex back, running and drawn.
back_in_jex() {
    send -l "fg"
    send Enter
    wait_for "$work/notes.txt"
    wait_for "End of File"
    wait_until 10 "jex stayed stopped after fg" not_stopped jex
}

start_in "$work" env PS1='$ ' FENK_DRIVES="C=$work" bash --norc --noprofile -i
wait_for "\$"
send -l "\"$bin/fenk\""
send Enter
wait_for " ediT "
send Down Down
wait_bar_on ediT
before=$(screen_with_colours)
send Enter
wait_for "notes.txt"
send n Enter
wait_for " 1a  $work/notes.txt"

# jex alone is stopped: the shell must get the terminal (not both waiting).
kill -TSTP "$(pid_of jex)"
wait_for "Stopped" 5
send -l "echo shell-alive"
send Enter
wait_for "shell-alive"
back_in_jex
send -l "A"

# The whole job, a few times (who stops first varies).
for round in 1 2 3; do
    fenk_pid=$(pid_of fenk)
    jex_pid=$(pid_of jex)
    kill -s TSTP -- "-$fenk_pid"
    wait_state "$fenk_pid" T 10 "FENK did not stop"
    wait_state "$jex_pid" T 10 "jex did not stop"
    wait_for "Stopped" 5
    wait_row_last '^\$ *$'
    back_in_jex
    send -l "$round"
done
wait_for "3"
screen | sed -n 2p | grep -qx "A123one" || fail "the keys did not all reach jex: $(row 2)"
send F2
wait_for " 1a  $work/notes.txt"
send F3
wait_gone "notes.txt"
wait_for " ediT "
expect_screen_back "$before"
[ "$(od -An -c "$work/notes.txt" | tr -d ' \n')" = 'A123one\ntwo\n' ] || fail "notes.txt: $(od -An -c "$work/notes.txt")"
# E (Exit's letter) ends FENK.
send_until "\$" e
stop_session
echo "ok"
