#!/bin/sh
# An installed fenk (its help text beside it) started by a user in a
# directory that user cannot write, as on a mounted CD-ROM: it starts, the
# work files go to a private directory that goes afterwards, the list lands
# under /p, and the user's own of.fl (a hard link to notes.txt) is left as it
# is. Needs root to run fenk as a second user; skipped otherwise.
. "$E2E_LIB"

[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 0; }
command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 0; }
id nobody >/dev/null 2>&1 || { echo "no user nobody: skipped"; exit 0; }
group=$(id -gn nobody)

chmod 755 "$E2E_DIR"
mkdir -p "$E2E_DIR/bin" "$E2E_DIR/cdrom" "$E2E_DIR/out" "$E2E_DIR/tmp"
cp "$FENK" "$E2E_DIR/bin/fenk"
cp "$HELP_TXT" "$E2E_DIR/bin/help.txt"
chmod 755 "$E2E_DIR/bin/fenk"
cp "$SOURCE_DIR/data/sample.cd" "$E2E_DIR/cdrom/sample.cd"
printf 'my notes\n' > "$E2E_DIR/cdrom/notes.txt"
ln "$E2E_DIR/cdrom/notes.txt" "$E2E_DIR/cdrom/of.fl"
chmod -R a+rX "$E2E_DIR/cdrom"
chown "nobody:$group" "$E2E_DIR/out" "$E2E_DIR/tmp"
cdrom_before=$(files_in "$E2E_DIR/cdrom")

as_nobody="setpriv --reuid=nobody --regid=$group --clear-groups env HOME=$E2E_DIR/tmp TMPDIR=$E2E_DIR/tmp"

# In a terminal: the result window, then any key ends FENK.
start_in "$E2E_DIR/cdrom" sh -c "$as_nobody \"$E2E_DIR/bin/fenk\" sample.cd /p$E2E_DIR/out; echo \"[exit \$?]\"; sleep 30"
wait_for "sample.FNK  - 40 Lines Written"
send Enter
wait_for "[exit 0]"
stop_session

lines=$(tr -cd '\n' < "$E2E_DIR/out/sample.FNK" | wc -c)
[ "$lines" -eq 39 ] || fail "expected 40 lines (39 line ends), found $((lines + 1))"
[ "$(files_in "$E2E_DIR/cdrom")" = "$cdrom_before" ] || fail "the directory now holds: $(files_in "$E2E_DIR/cdrom")"
[ "$(cat "$E2E_DIR/cdrom/of.fl")" = "my notes" ] || fail "of.fl was changed"
[ "$(cat "$E2E_DIR/cdrom/notes.txt")" = "my notes" ] || fail "notes.txt was changed"
[ -z "$(ls -A "$E2E_DIR/tmp")" ] || fail "the private work directory was left: $(ls -A "$E2E_DIR/tmp")"

# From a script: the result on standard output, status 0 (also while
# something holds the directory's lock: no work file of this conversion is
# there); a failure on standard error, status 1.
out=$(cd "$E2E_DIR/cdrom" &&
      flock "$E2E_DIR/cdrom" $as_nobody "$E2E_DIR/bin/fenk" sample.cd /e.TXT "/p$E2E_DIR/out" </dev/null | cat)
[ "$out" = " sample.TXT - 40 Lines Written" ] || fail "script output: '$out'"
status=0
err=$(cd "$E2E_DIR/cdrom" && $as_nobody "$E2E_DIR/bin/fenk" missing.cd 2>&1 >/dev/null </dev/null) || status=$?
[ "$status" -eq 1 ] || fail "a missing listing ended with status $status"
[ "$err" = " missing.cd - File not found" ] || fail "a missing listing said: '$err'"
[ "$(files_in "$E2E_DIR/cdrom")" = "$cdrom_before" ] || fail "the directory now holds: $(files_in "$E2E_DIR/cdrom")"
[ -z "$(ls -A "$E2E_DIR/tmp")" ] || fail "the private work directory was left: $(ls -A "$E2E_DIR/tmp")"
echo "ok"
