#!/bin/sh
# FENK's ediT in a real terminal: the sample is converted with Run:, the
# result is picked through ediT and opened in jex (found beside FENK), a line
# is typed, saved with F2, jex quits with F3, and FENK's screen is back
# exactly as it was, colours included, with the keys working again.
. "$E2E_LIB"

fenk_beside_jex
cp "$SOURCE_DIR/data/sample.cd" "$work/sample.cd"

start_in "$work" sh -c "FENK_DRIVES='C=$work' PATH=$E2E_DIR/nothing \"$bin/fenk\"; echo \"[exit \$?]\"; sleep 30"
wait_for " ediT "

# Run: converts the sample (the bar starts on Menu).
send Down Enter
wait_for "sample.cd"
screen | grep -qF "sample.FNK" && fail "sample.FNK exists before the conversion"
send s Enter
wait_for "- 40 Lines Written"
send Escape
wait_gone "Lines Written"

# The bar on ediT; this is the screen that must come back.
send Down
wait_bar_on ediT
before=$(screen_with_colours)

send Enter
wait_for "sample.FNK"
# The picker is sorted: help.txt, sample.cd, sample.FNK; jex gets the full path.
send s s Enter
wait_for " 1a  $work/sample.FNK"
wait_for "1:1"
send -l "EDITED "
wait_for " 1a *$work/sample.FNK"
send F2
wait_for " 1a  $work/sample.FNK"
send F3
wait_gone "sample.FNK"
wait_for " ediT "
expect_screen_back "$before"

head -c 80 "$work/sample.FNK" | grep -q "^EDITED ARJ241A.EXE   ARJ 2.41a archiver" \
    || fail "the edit was not saved: $(head -n 1 "$work/sample.FNK")"
crs=$(tr -cd '\r' < "$work/sample.FNK" | wc -c)
lfs=$(tr -cd '\n' < "$work/sample.FNK" | wc -c)
[ "$crs" -ge 39 ] && [ "$crs" -eq "$lfs" ] || fail "the line ends changed: $crs CR, $lfs LF"

# Without jex one line says so while FENK's screen is away; a key brings the
# screen back.
rm "$bin/jex"
send_until "sample.FNK" t       # ediT's letter; in the picker no name starts with t
send s s Enter
wait_for "jex was not found beside FENK, in its home directory or on PATH: press a key"
screen | grep -qF "FENK V2.14" && fail "FENK's screen is still shown with the line"
send Space
wait_for " ediT "
expect_screen_back "$before"

# The menu bar takes keys again: E (Exit's letter) ends FENK.
send_until "[exit 0]" e
echo "ok"
