#!/bin/sh
# FENK converting from its command line in a real terminal: main screen,
# result window, any key to end, the terminal given back; and from a script.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work/out"
cp "$HELP_TXT" "$work/help.txt"
cp "$SOURCE_DIR/data/sample.cd" "$work/sample.cd"

start_in "$work" sh -c "\"$FENK\" sample.cd /pout; echo \"[exit \$?]\"; stty -a | tr ' ' '\n' | grep -x -e icanon -e -icanon; echo \"[stty done]\"; sleep 30"
wait_for "FENK V2.14  BBS CD-DIRECTORY FORMATTER"
wait_for "sample.FNK  - 40 Lines Written"
screen | grep -qF "Syntax:   FENK filename.ext [/s] [/c] [/e] [/h] [/n] [/p]" || fail "no usage text"
send Enter
wait_for "[exit 0]"
wait_for "[stty done]"
screen | grep -qx "icanon" || fail "the terminal was not given back in canonical mode"
screen | grep -qF "Lines Written" && fail "the result window is still on the screen"

lines=$(tr -cd '\n' < "$work/out/sample.FNK" | wc -c)
[ "$lines" -eq 39 ] || fail "expected 40 lines (39 line ends), found $((lines + 1))"
head -c 200 "$work/out/sample.FNK" | grep -q "^ARJ241A.EXE   ARJ 2.41a archiver, self-extracting distribution Includes REARJ" \
    || fail "unexpected first line: $(head -n 1 "$work/out/sample.FNK")"
[ ! -e "$work/amain.fnk" ] && [ ! -e "$work/adesc.fnk" ] || fail "work files left behind"

# From a script: the result line on standard output, status 0; a failure on standard error, status 1.
out=$(cd "$work" && "$FENK" sample.cd /e.TXT </dev/null | cat)
[ "$out" = " sample.TXT - 40 Lines Written" ] || fail "script output: '$out'"
if err=$(cd "$work" && "$FENK" missing.cd 2>&1 >/dev/null </dev/null); then fail "missing listing gave status 0"; fi
echo "$err" | grep -qF "missing.cd - File not found" || fail "missing listing message: '$err'"
echo "ok"
