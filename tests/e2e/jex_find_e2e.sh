#!/bin/sh
# jex in a real terminal: find, repeat find round the end of the file, a
# switch on the status line, a bracket jump, replace all with the wrap
# question, then save and check the file byte for byte.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
printf 'alpha (beta) gamma\r\nbeta two\r\nlast beta\r\n' > "$work/f.txt"

start_in "$work" sh -c "\"$JEX\" f.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  f.txt"
send S-F5                      # find forward
wait_for "String to find:"
send -l "beta"
send Enter
wait_for "1:8"
send F5                        # repeat find
wait_for "2:1"
send F5
wait_for "3:6"
send F5                        # round the end of the file to the first
wait_for "1:8"
wait_for "wrapped..."
send C-F3                      # line ends on writing: CR LF -> LF
wait_gone "CRLF"
wait_for "LF  "
send Left                      # onto the (
wait_for "1:7"
send C-]                       # to its partner
wait_for "1:12"
send S-F7                      # replace forward
wait_for "String to find:"
send -l "beta"
send Enter
wait_for "Replacement:"
send -l "BETA!"
send Enter
wait_for "(N)o prompt"
send -l "n"
wait_for "Search has wrapped.  (C)ontinue or (Q)uit replacing?"
send -l "c"
# Case is ignored, so the search comes back to the first BETA! and stops.
wait_for "alpha (BETA!) gamma"
wait_gone "Search has wrapped"
screen | grep -qF "Warning" && fail "a warning after the replace"
wait_for " 1a *f.txt"
send F2                        # save
wait_for " 1a  f.txt"
send F3
wait_for "[exit 0]"

[ "$(od -An -c "$work/f.txt" | tr -d ' \n')" = 'alpha(BETA!)gamma\nBETA!two\nlastBETA!\n' ] ||
    fail "f.txt: $(od -An -c "$work/f.txt")"
echo "ok"
