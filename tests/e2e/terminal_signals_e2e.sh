#!/bin/sh
# jex ended by the other signals whose default would end it (SIGQUIT,
# SIGUSR1, SIGALRM): each rescues the changes, gives the terminal back as at
# exit (main screen, no mouse reporting, echo and line mode) and ends with
# 128 + the signal's number; FENK's menus give the terminal back the same
# way. The rescue line and FENK's lines show a name's control bytes instead
# of sending them, and a paste whose end marker never comes ends after 2 seconds without a
# byte: what follows is keys again.
. "$E2E_LIB"

jex_scratch 64

# tty_given_back WHAT: the terminal is as the shell had it.
tty_given_back() {
    wait_for "[stty done]"
    screen | grep -q "^icanon echo \[stty done\]" || fail "$1: the tty was not given back: $(screen | grep 'stty done')"
    [ "$(tmux display -p -t "$E2E_SESSION" '#{alternate_on}')" = 0 ] || fail "$1: left in the alternate screen"
    [ "$(tmux display -p -t "$E2E_SESSION" '#{mouse_any_flag}')" = 0 ] || fail "$1: mouse reporting left on"
}
stty_check="stty -a | tr ' ' '\n' | grep -x -e icanon -e -icanon -e echo -e -echo | tr '\n' ' '; echo '[stty done]'"

# 1. SIGQUIT, SIGUSR1, SIGALRM.
for case in QUIT:131 USR1:138 ALRM:142; do
    sig=${case%:*}
    status=${case#*:}
    rm -f "$work"/*
    printf 'one\n' > "$work/s.txt"
    start_in "$work" sh -c "\"$JEX\" s.txt; echo \"[exit \$?]\"; $stty_check; sleep 30"
    wait_for " 1a  s.txt"
    send -l "kept "
    wait_for " 1a *s.txt"
    kill -"$sig" "$(pid_of jex)"
    wait_for "[exit $status]"
    tty_given_back "SIG$sig"
    [ "$(od -An -c "$work/s.txt.save" | tr -d ' \n')" = 'keptone\n' ] || fail "SIG$sig: s.txt.save is $(od -An -c "$work/s.txt.save" 2>&1)"
    screen | grep -qxF "jex: the changes to s.txt are in s.txt.save" || fail "SIG$sig: no rescue line"
    stop_session
done

# 2. FENK's menus and SIGUSR2.
cp "$HELP_TXT" "$work/help.txt"
start_in "$work" sh -c "\"$FENK\"; echo \"[exit \$?]\"; $stty_check; sleep 30"
wait_for " ediT "
kill -USR2 "$(pid_of fenk)"
wait_for "[exit 140]"
tty_given_back "FENK, SIGUSR2"
stop_session

# 3. A name that holds a terminal command (set the window title): the rescue
# line shows its control bytes.
rm -f "$work"/*
printf '#!/bin/sh\nname=$(printf "a\\033]2;pwned\\007b.txt")\nprintf "one\\n" > "$name"\n"$JEX" "$name"\necho "[exit $?]"\nsleep 30\n' > "$E2E_DIR/odd_name.sh"
start_in "$work" sh "$E2E_DIR/odd_name.sh"
wait_for "End of File"
send -l "kept "
wait_for "kept one"
kill -TERM "$(pid_of jex)"
wait_for "[exit 143]"
screen | grep -qF 'jex: the changes to a\x1b]2;pwned\x07b.txt are in a\x1b]2;pwned\x07b.txt.save' ||
    fail "the name was not shown with its control bytes visible"
[ "$(tmux display -p -t "$E2E_SESSION" '#{pane_title}')" != pwned ] || fail "the name set the terminal's title"
stop_session

# 4. FENK from a script: the result line and "File not found" show a
# listing name's control bytes.
rm -f "$work"/*
cp "$HELP_TXT" "$work/help.txt"
odd=$(printf 'a\033]2;t\007b.cd')
printf 'h1\r\nh2\r\nh3\r\nFILE.ZIP  123 01-02-95 x\r\n' > "$work/$odd"
out=$(cd "$work" && "$FENK" "$odd" </dev/null)
[ "$out" = ' a\x1b]2;t\x07b.FNK  - 1 Lines Written' ] || fail "FENK's result line: $(printf '%s' "$out" | od -c)"
err=$(cd "$work" && "$FENK" "$(printf 'q\033]2;t\007.cd')" </dev/null 2>&1 >/dev/null) || true
[ "$err" = ' q\x1b]2;t\x07.cd - File not found' ] || fail "FENK's File not found line: $(printf '%s' "$err" | od -c)"

# 5. A paste that never ends: after 2 seconds of nothing its text goes in,
# and the next key is a key.
rm -f "$work"/*
printf 'one\n' > "$work/p.txt"
start_in "$work" sh -c "\"$JEX\" p.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  p.txt"
tmux send-keys -t "$E2E_SESSION" -H 1b 5b 32 30 30 7e 68 65 6c 6c 6f
wait_for "helloone"
send -l "X"
wait_for "helloXone"
send F3
wait_for "Abandon changes? (y/n)"
send -l "y"
wait_for "[exit 0]"
stop_session

# 6. The same, cut inside its end marker: the start of the marker that came
# is not text.
printf 'one\n' > "$work/q.txt"
start_in "$work" sh -c "\"$JEX\" q.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  q.txt"
tmux send-keys -t "$E2E_SESSION" -H 1b 5b 32 30 30 7e 68 65 6c 6c 6f 1b 5b 32 30 31
wait_for "helloone"
send -l "X"
wait_for "helloXone"
screen | grep -qF "[201" && fail "the cut end marker went into the text"
send F3
wait_for "Abandon changes? (y/n)"
send -l "y"
wait_for "[exit 0]"
stop_session
echo "ok"
