#!/bin/sh
# Links another user planted in a sticky directory everybody may write:
# root's jex writes through none of them (Shift-F2, Alt-W, F2), whether the
# link leads to a file or nowhere, and Shift-F2 asks before it even looks.
# Root's own link in the same directory is followed. Needs root and a
# second user; skipped otherwise.
. "$E2E_LIB"

[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 0; }
command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 0; }
id nobody >/dev/null 2>&1 || { echo "no user nobody: skipped"; exit 0; }
group=$(id -gn nobody)

jex_scratch 16
chmod 755 "$E2E_DIR"
mkdir -m 1777 "$work/stk"
mkdir -m 0700 "$work/victim"
printf 'secret\n' > "$work/victim/secret.txt"
as_nobody() { setpriv --reuid=nobody --regid="$group" --clear-groups "$@"; }
as_nobody ln -s ../victim/secret.txt "$work/stk/notes.txt"
as_nobody ln -s ../victim/nowhere.txt "$work/stk/dang.txt"
ln -s ../victim/mine.txt "$work/stk/mine.txt"
printf 'text\n' > "$work/a.txt"

start_in "$work" sh -c "\"$JEX\" a.txt stk/notes.txt; echo \"[exit \$?]\"; sleep 30"
wait_for " 1a  a.txt"
send -l "new "
wait_for " 1a *a.txt"

# save_as NAME: Shift-F2 to NAME, answered y at "Overwrite existing file?".
save_as() {
    send S-F2
    wait_for "New file name:"
    send -l "$1"
    send Enter
    wait_for "Overwrite existing file? (y/n):"
    send y
}
for name in stk/notes.txt stk/dang.txt; do
    save_as "$name"
    wait_for "Warning: not following another user's link '$name': press a key"
    send Enter
    wait_gone "not following"
done

send M-l                           # Alt-L: the line as a block
send M-w                           # Alt-W
wait_for "Filename:"
send -l "stk/notes.txt"
send Enter
wait_for "Warning: not following another user's link 'stk/notes.txt': press a key"
send Enter
wait_gone "not following"
send M-u

save_as stk/mine.txt               # root's own link: followed
wait_for " 1a  a.txt"

send M-F4                          # stk/notes.txt, read through the link
wait_for " 2a  stk/notes.txt"
send -l "x"
wait_for " 2a *stk/notes.txt"
send F2
wait_for "Warning: not following another user's link 'stk/notes.txt': press a key"
send Enter
wait_gone "not following"

[ "$(cat "$work/victim/secret.txt")" = "secret" ] || fail "secret.txt: $(cat "$work/victim/secret.txt")"
[ "$(files_in "$work/victim")" = "mine.txt secret.txt " ] || fail "victim/ holds: $(files_in "$work/victim")"
[ "$(cat "$work/victim/mine.txt")" = "new text" ] || fail "mine.txt: $(cat "$work/victim/mine.txt")"
for name in notes.txt dang.txt mine.txt; do
    [ -L "$work/stk/$name" ] || fail "stk/$name is no longer a link"
done
[ "$(files_in "$work/stk")" = "dang.txt mine.txt notes.txt " ] || fail "stk/ holds: $(files_in "$work/stk")"

# jex ends before the session does, so that no rescue of the changed file
# is being written while the scratch folder is removed.
send F3
wait_for "Abandon changes? (y/n)"
send -l y
wait_for " 1a  a.txt"
send F3
wait_for "[exit 0]"
stop_session
echo "ok"
