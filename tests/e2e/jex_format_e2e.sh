#!/bin/sh
# jex in a real terminal: formatting and block transforms from their keys.
# A paragraph is formatted from its middle (Alt-F7), another from a line
# inside it (Alt-N) and then as a whole (Ctrl-B); three lines are aligned
# left, right and centred (Alt-F8, Alt-F9, Alt-F10); a line block has its
# tabs expanded (Alt-E) and goes to upper case (Alt-comma), another to lower
# case (Alt-period) with bit 7 cleared (Alt-slash). The saved file must be
# exactly the expected one.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work"
printf '%s\r\n' \
    "Title" \
    "" \
    "one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen" \
    "sixteen seventeen." \
    "eighteen" \
    "" \
    "alpha beta gamma" \
    "   delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron" \
    "pi rho sigma tau upsilon" \
    "" \
    "   left me" \
    "right me" \
    "center me" \
    "" \
    "$(printf 'tabs\there')" \
    "$(printf '\tand here')" \
    "$(printf 'lower CASE caf\351')" > "$work/fmt.txt"

start_in "$work" sh -c "\"$JEX\" fmt.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  fmt.txt"

# The first paragraph, from its second line: it starts at the paragraph
# margin and the short lines are pulled up behind the broken one.
send Down Down Down
wait_for "4:1"
send M-F7
wait_for "seventeen.  eighteen"
screen | grep -qx "  one two three four five six seven eight nine ten eleven twelve" ||
    fail "the first paragraph was not formatted"

# The second paragraph: from its second line (to the left margin), then as a whole.
send Down Down Down
wait_for "7:1"
send M-n
wait_for "delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron pi rho"
screen | grep -qx "sigma tau upsilon" || fail "format text did not break the line"
send C-b
wait_for "  alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu"

# Left, right, centre.
send Down Down
wait_for "9:1"
send M-F8
wait_for "*fmt.txt"
send Down M-F9 Down M-F10
wait_for "                               center me"

# A line block over the two lines with tabs: expanded, then upper case.
send Down Down
wait_for "13:1"
send M-l Down M-l
send M-e
wait_for "tabs    here"
send M-,
wait_for "        AND HERE"
send M-u Down
wait_for "15:1"
send M-l M-. M-/
wait_for "lower case cafi"

send F2
wait_gone "*fmt.txt"
send F3
wait_for "[exit 0]"

printf '%s\r\n' \
    "Title" \
    "" \
    "  one two three four five six seven eight nine ten eleven twelve" \
    "thirteen fourteen fifteen sixteen seventeen.  eighteen" \
    "" \
    "  alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu" \
    "xi omicron pi rho sigma tau upsilon" \
    "" \
    "left me" \
    "                                                                right me" \
    "                               center me" \
    "" \
    "TABS    HERE" \
    "        AND HERE" \
    "lower case cafi" > "$E2E_DIR/expected"
cmp "$E2E_DIR/expected" "$work/fmt.txt" || fail "the saved file differs: $(od -c "$work/fmt.txt" | head -40)"
echo "ok"
