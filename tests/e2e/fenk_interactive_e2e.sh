#!/bin/sh
# FENK from its menu bar in a real terminal: the typical session up to the
# conversion. Header_Check is set ON in the settings panel, the listing is
# picked in the Run picker, the header preview is accepted with the marker on
# the first entry, the result window shows the count, Exit gives the terminal
# back. Then the same start in monochrome (NO_COLOR) and Exit at once.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
cp "$HELP_TXT" "$work/help.txt"
cp "$SOURCE_DIR/data/sample.cd" "$work/sample.cd"

start_in "$work" sh -c "\"$FENK\"; echo \"[exit \$?]\"; stty -a | tr ' ' '\n' | grep -x -e icanon -e -icanon; echo \"[stty done]\"; sleep 30"
wait_for "FENK V2.14  BBS CD-DIRECTORY FORMATTER"
wait_for " ediT "

# Menu (the bar starts on it): Header_Check ON, Esc closes the panel.
send Enter
wait_for "Toggle Session Defaults: [return]"
wait_for "Header_Check"
send Enter
wait_for "│ON "
send Escape
wait_gone "Toggle Session Defaults"

# Run: the picker lists the starting directory; "s" goes to sample.cd.
send Down Enter
wait_for "sample.cd"
screen | grep -qF "help.txt" || fail "the picker does not list help.txt"
send s Enter
wait_for "HEADER-STRIP OPTION"
wait_for "SIMTEL-STYLE MSDOS COLLECTION"
send Down Down Down
wait_for "Header Bias   :-[3]"
wait_for "Reading Line  :+[4]"
send Enter
wait_for "- 40 Lines Written"
screen | grep -qF "sample.FNK  - 40 Lines Written" || fail "the result window does not name sample.FNK"

# A key leaves the result window; Esc on the menu bar then does nothing.
send Escape
wait_gone "Lines Written"
screen | grep -qF " Run: " || fail "the menu bar is gone"

# Exit: the terminal comes back in canonical mode.
send Up Up Enter
wait_for "[exit 0]"
wait_for "[stty done]"; screen | grep -qx "icanon" || fail "the terminal was not given back in canonical mode"
screen | grep -qF "FENK V2.14" && fail "the main screen is still on the terminal"

lines=$(tr -cd '\n' < "$work/sample.FNK" | wc -c)
[ "$lines" -eq 39 ] || fail "expected 40 lines (39 line ends), found $((lines + 1))"
head -c 200 "$work/sample.FNK" | grep -q "^ARJ241A.EXE   ARJ 2.41a archiver, self-extracting distribution Includes REARJ" \
    || fail "unexpected first line: $(head -n 1 "$work/sample.FNK")"
[ ! -e "$work/amain.fnk" ] && [ ! -e "$work/adesc.fnk" ] || fail "work files left behind"

# Monochrome: the same screens without colour; Exit straight away.
stop_session
start_in "$work" sh -c "NO_COLOR=1 \"$FENK\"; echo \"[exit \$?]\"; sleep 30"
wait_for "FENK V2.14  BBS CD-DIRECTORY FORMATTER"
wait_for " ediT "
send h
wait_for "FENK V2.14 - BBS CD-DIRECTORY FORMATTER"
send Escape
wait_gone "FENK V2.14 - BBS CD-DIRECTORY FORMATTER"
send Up Enter
wait_for "[exit 0]"
echo "ok"
