#!/bin/sh
# FENK from a script under a file-size limit and under SIGTERM: a failure is
# reported with status 1, an older result is never destroyed, no partial
# output stands under the result's name, and no work file is left by a
# signal.
. "$E2E_LIB"

work="$E2E_DIR/work"
mkdir -p "$work/out"
cp "$HELP_TXT" "$work/help.txt"


# 1. The output outgrows the limit (the work files do not): the write error,
# status 1 (not death by SIGXFSZ), the older result kept.
awk 'BEGIN { printf "h1\r\nh2\r\nh3\r\n";
             for (i = 0; i < 11000; i++) {
                 printf "E%059d\r\n", i
                 printf "                               | %054d\r\n", i } }' > "$work/join.cd"
printf 'the older result\r\n' > "$work/out/join.FNK"
status=0
err=$(cd "$work" && bash -c 'ulimit -f 1000; exec "$0" join.cd /pout' "$FENK" 2>&1 >/dev/null </dev/null) || status=$?
[ "$status" -eq 1 ] || fail "under a file-size limit FENK ended with status $status"
echo "$err" | grep -qF "New-write error, try a different Drive/Directory" || fail "no write error reported: '$err'"
[ "$(cat "$work/out/join.FNK")" = "$(printf 'the older result\r')" ] || fail "the older join.FNK was destroyed"
[ "$(files_in "$work/out")" = "join.FNK " ] || fail "the failed conversion left: $(files_in "$work/out")"
rm -f "$work/amain.fnk" "$work/adesc.fnk"   # kept after a failure, as the design has it

# 2. SIGTERM while the output is written (the second pass): no partial
# output under its name, the older result kept, no work file left. A second
# conversion started meanwhile in the same directory is refused.
awk 'BEGIN { printf "h1\r\nh2\r\nh3\r\n";
             for (i = 0; i < 1500000; i++) {
                 printf "FILE%08d.ZIP  123456 01-02-95  an entry line of the listing\r\n", i
                 printf "                               | and its continuation text %d\r\n", i } }' > "$work/big.cd"
printf 'the older result\r\n' > "$work/out/big.FNK"
(cd "$work" && exec "$FENK" big.cd /pout </dev/null >/dev/null 2>&1) &
pid=$!
i=0
until ls "$work/out" | grep -q 'fenk-'; do
    i=$((i + 1))
    [ "$i" -lt 2000 ] || fail "the second pass never started"
    kill -0 "$pid" 2>/dev/null || fail "FENK ended before the second pass could be interrupted"
    sleep 0.005
done
# A second conversion in the same directory meanwhile is told so.
status=0
err=$(cd "$work" && "$FENK" join.cd /pout 2>&1 >/dev/null </dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a second conversion beside a running one ended with status $status"
echo "$err" | grep -qF "Another FENK is converting here (amain.fnk/adesc.fnk in use)" ||
    fail "a second conversion beside a running one said: '$err'"
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 143 ] || fail "after SIGTERM FENK ended with status $status"
[ "$(cat "$work/out/big.FNK")" = "$(printf 'the older result\r')" ] || fail "the older big.FNK was replaced"
[ "$(files_in "$work/out")" = "big.FNK join.FNK " ] || fail "the interrupted conversion left: $(files_in "$work/out")"
[ ! -e "$work/amain.fnk" ] && [ ! -e "$work/adesc.fnk" ] || fail "SIGTERM left the work files"

echo "ok"
