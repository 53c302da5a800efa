#!/bin/sh
# The keypad and the mouse in a terminal that speaks xterm's sequences:
# jex asks for the application keypad and for mouse presses and the wheel
# (no motion reports), and gives both back when it stops and when it ends;
# FENK keeps button-event tracking. Ctrl-keypad-plus and -minus move the
# text under the cursor row, the grey minus types '-'; a click places the
# cursor, the wheel scrolls.
. "$E2E_LIB"

jex_scratch 64
i=1
while [ "$i" -le 60 ]; do
    echo "line $i"
    i=$((i + 1))
done > "$work/f.txt"

# The terminal's modes: application keypad, mouse presses, button events, SGR.
modes() { tmux display -p -t "$E2E_SESSION" '#{keypad_flag} #{mouse_standard_flag} #{mouse_button_flag} #{mouse_sgr_flag}'; }
wait_modes() {
    i=0
    while [ "$(modes)" != "$1" ]; do
        i=$((i + 1))
        [ "$i" -lt 100 ] || fail "the terminal's modes are $(modes), not $1 ($2)"
        sleep 0.1
    done
}

start_in "$work" env PS1='$ ' bash --norc --noprofile -i
wait_for "\$"
send -l "\"$JEX\" f.txt"
send Enter
wait_row 25 "^ F=1  W=1"
wait_modes "1 1 0 1" "jex running"

# A click on row 5, column 3: line 4, column 3. The wheel down over the
# text: three lines further, the cursor kept on its line.
send -H 1b 5b 3c 30 3b 33 3b 35 4d 1b 5b 3c 30 3b 33 3b 35 6d
wait_row 1 " 4:3 *$"
send -H 1b 5b 3c 36 35 3b 31 30 3b 31 30 4d
wait_row 2 "^line 4$"
wait_row 1 " 4:3 *$"
# Ctrl-keypad-plus and -minus as xterm sends them in application mode
# (ESC O 5 k, ESC O 5 m): the next and previous line on the same row.
send -H 1b 4f 35 6b
wait_row 1 " 5:3 *$"
wait_row 2 "^line 5$"
send -H 1b 4f 35 6d
wait_row 1 " 4:3 *$"
wait_row 2 "^line 4$"
# The grey minus, as the terminal sends it in application mode, types '-'.
send KP-
wait_row 2 "^li-ne 4$"

# Stopped: the terminal is given back its modes; fg takes them again.
kill -TSTP "$(pid_of jex)"
wait_for "Stopped"
wait_modes "0 0 0 0" "jex stopped"
send -l "fg"
send Enter
wait_row 2 "^li-ne 4$"
wait_modes "1 1 0 1" "jex continued"
send F3
wait_row 24 "^Abandon changes? (y/n):"
send -l "y"
wait_for "\$"
wait_modes "0 0 0 0" "jex ended"
stop_session

# FENK: button-event tracking for its menus and pickers.
cp "$HELP_TXT" "$work/help.txt"
start_in "$work" sh -c "\"$FENK\"; echo \"[exit \$?]\"; sleep 30"
wait_for " ediT "
wait_modes "1 0 1 1" "FENK running"
send Up Enter
wait_for "[exit 0]"
wait_modes "0 0 0 0" "FENK ended"
stop_session
echo "ok"
