#!/bin/sh
# jex stopped with kill -TSTP, the terminal resized while it is stopped, then
# fg: the screen comes back at once at the new size (status line on the last
# row), without waiting for a key. From 25 rows to 24, and from 24 to 30.
. "$E2E_LIB"

jex_scratch 64
printf 'one\ntwo\n' > "$work/s.txt"


# stop_resize_fg ROWS: stop jex, give the terminal ROWS rows, fg; the status
# line must be on row ROWS.
stop_resize_fg() {
    kill -TSTP "$(pid_of jex)"
    wait_for "Stopped"
    resize_to "$1"
    send -l "fg"
    send Enter
    wait_row "$1" "^ F=1  W=1" 5
    row 1 | grep -q "^ 1a  s.txt" || fail "the header is not on row 1: $(row 1)"
    row 2 | grep -qx "one" || fail "the text is not on row 2: $(row 2)"
}

start_in "$work" env PS1='$ ' bash --norc --noprofile -i
wait_for "\$"
send -l "\"$JEX\" s.txt"
send Enter
wait_row 25 "^ F=1  W=1"
stop_resize_fg 24
stop_resize_fg 30
send -l "x"
wait_for "xone"
send F2
wait_for " 1a  s.txt"
send F3
wait_for "\$"
stop_session
echo "ok"
