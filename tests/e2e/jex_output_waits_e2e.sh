#!/bin/sh
# jex writing to targets that take nothing: a FIFO without a reader (block
# write), a FIFO whose reader stops reading (JEX_PRINTER), a print spooler
# that stops reading. Esc stops each wait at once and a key typed after it
# is a key of its own; a termination signal rescues the changes and ends jex.
. "$E2E_LIB"

jex_scratch 64
bin="$E2E_DIR/bin"
mkdir -p "$bin"
awk 'BEGIN { for (i = 0; i < 5000; i++) printf "line %d of a text larger than a pipe holds\n", i }' > "$work/big.txt"
cp "$work/big.txt" "$E2E_DIR/big.orig"
mkfifo "$work/fifo"

# start_jex [ENV...]: jex on big.txt, the exit status shown after it.
start_jex() {
    start_in "$work" env "$@" sh -c "\"$JEX\" big.txt; echo \"[exit \$?]\"; sleep 30"
    wait_for " 1a  big.txt"
}

# write_block_to_fifo: Alt-W of the marked block over the FIFO.
write_block_to_fifo() {
    send M-w
    wait_for "Filename:"
    send -l fifo
    send Enter
    wait_for "Overwrite or Append"
    send o
    wait_for "writing block to 'fifo'"
}

# 1. Block write to a FIFO without a reader: Esc stops the wait; the Ctrl-C
# typed after it takes the warning away and is not read as Alt-C (which
# would copy the block).
start_jex
send M-l
write_block_to_fifo
send Escape
wait_for "Warning: could not write block: press a key"
send C-c
wait_gone "could not write block"
[ "$(row 3)" = "line 1 of a text larger than a pipe holds" ] || fail "a key typed after Esc ran as another"

# 2. A termination signal while it waits: the rescue, and the end.
send -l "X"
wait_for " 1a *big.txt"
write_block_to_fifo
kill -TERM "$(pid_of jex)"
wait_for "[exit 143]"
screen | grep -qxF "jex: the changes to big.txt are in big.txt.save" || fail "no rescue line"
[ "$(head -c 8 "$work/big.txt.save")" = "Xline 0 " ] || fail "big.txt.save does not hold the change"
[ "$(files_in "$work")" = "big.txt big.txt.save fifo " ] || fail "the rescue left: $(files_in "$work")"
cmp -s "$work/big.txt" "$E2E_DIR/big.orig" || fail "big.txt was changed"
stop_session
rm -f "$work/big.txt.save"

# 3. JEX_PRINTER names a FIFO whose reader takes nothing: Esc stops
# printing without a warning; then SIGHUP while it waits rescues.
sleep 600 < "$work/fifo" &
reader=$!
start_jex "JEX_PRINTER=$work/fifo"
send M-p
wait_for "Print file or block?"
send f
wait_for "Press ESC to cancel."
send Escape
wait_gone "Press ESC to cancel."
screen | grep -q "Warning" && fail "Esc while printing gave a warning"
send -l "Y"
wait_for " 1a *big.txt"
send M-p
wait_for "Print file or block?"
send f
wait_for "Press ESC to cancel."
kill -HUP "$(pid_of jex)"
wait_for "[exit 129]"
[ "$(head -c 8 "$work/big.txt.save")" = "Yline 0 " ] || fail "SIGHUP while printing: big.txt.save does not hold the change"
stop_session
kill "$reader"
rm -f "$work/big.txt.save"

# 4. A spooler (lpr on PATH) that takes a little and then nothing: Esc stops
# printing and ends the spooler.
printf '#!/bin/sh\nhead -c 10 > /dev/null\nexec sleep 600\n' > "$bin/lpr"
chmod +x "$bin/lpr"
start_jex "PATH=$bin:$PATH"
send M-p
wait_for "Print file or block?"
send f
wait_for "Press ESC to cancel."
i=0
until [ -n "$(pid_of sleep)" ]; do
    i=$((i + 1))
    [ "$i" -lt 200 ] || fail "the spooler never stopped reading"
    sleep 0.05
done
send Escape
wait_gone "Press ESC to cancel."
screen | grep -q "Warning" && fail "Esc while printing gave a warning"
[ -z "$(pid_of sleep)" ] || fail "the spooler was left running"
send F3
wait_for "[exit 0]"
stop_session
echo "ok"
