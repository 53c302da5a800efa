#!/bin/sh
# jex in a real terminal: two files, a split, moving, typing, save as and
# quitting, with the terminal given back; then SIGHUP while a file is
# modified, which leaves the changes in NAME.save and the file as it was.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
printf 'alpha\r\nbeta\r\ngamma\r\n' > "$work/one.txt"
printf 'first\nsecond\n' > "$work/two.txt"

report="echo \"[exit \$?]\"; stty -a | tr ' ' '\n' | grep -x -e icanon -e -icanon; echo \"[stty done]\"; sleep 30"
start_in "$work" sh -c "\"$JEX\" one.txt two.txt; $report"
wait_for " 1a  one.txt"
wait_for "s=3"
send Down
wait_for "2:1"
send F9                      # split below the cursor row
wait_for " 1b  one.txt"
send M-F4                    # Alt-F4: the next file, in the lower window
wait_for " 2a  two.txt"
wait_for "F=2  W=3"
send Down End
wait_for "2:7"
send -l "!"
wait_for " 2a *two.txt"
send S-F2                    # save as
wait_for "New file name:"
send -l "copy.txt"
send Enter
wait_gone "New file name:"
wait_for " 2a  two.txt"      # written, so no longer modified
send F10                     # to the top window
wait_for " 1a  one.txt                                        A---  s=3                2:1"
send F3                      # closes it with one.txt's hidden window
wait_for "F=1  W=1"
screen | grep -qF "one.txt" && fail "one.txt is still shown"
screen | grep -qF " 1a  two.txt" || fail "two.txt is not file 1 now"
send F3
wait_for "[exit 0]"
wait_for "[stty done]"; screen | grep -qx "icanon" || fail "the terminal was not given back in canonical mode"

[ "$(od -An -c "$work/copy.txt" | tr -d ' \n')" = 'first\nsecond!\n' ] || fail "copy.txt: $(od -An -c "$work/copy.txt")"
[ "$(cat "$work/two.txt")" = "$(printf 'first\nsecond')" ] || fail "two.txt changed"
[ "$(od -An -c "$work/one.txt" | tr -d ' \n')" = 'alpha\r\nbeta\r\ngamma\r\n' ] || fail "one.txt changed"
stop_session

# SIGHUP with a modified file.
start_in "$work" sh -c "\"$JEX\" two.txt; $report"
wait_for " 1a  two.txt"
send -l "new "
wait_for " 1a *two.txt"
send C-c                     # Ctrl-C is a key like any other: jex goes on
send End
wait_for "1:10"
wait_for " 1a *two.txt"
shell_pid=$(tmux display -p -t "$E2E_SESSION" '#{pane_pid}')
jex_pid=$(ps -o pid= --ppid "$shell_pid" | tr -d ' ')
[ -n "$jex_pid" ] || fail "no jex process under the pane's shell"
kill -HUP "$jex_pid"
wait_for "[exit 129]"
screen | grep -qF "jex: the changes to two.txt are in two.txt.save" || fail "no word of the save file"
wait_for "[stty done]"; screen | grep -qx "icanon" || fail "the terminal was not given back after SIGHUP"
[ "$(od -An -c "$work/two.txt.save" | tr -d ' \n')" = 'newfirst\nsecond\n' ] || fail "two.txt.save: $(od -An -c "$work/two.txt.save")"
[ "$(cat "$work/two.txt")" = "$(printf 'first\nsecond')" ] || fail "two.txt was written over"
echo "ok"
