#!/bin/sh
# jex run by a second user saving files that belong to someone else: a
# writable file in a sticky directory (which takes no rename over it) and a
# group-writable file in an open directory (a rename would give it a new
# owner). Both are saved, and keep their owner, group and permissions.
# Needs root to make the second user; skipped otherwise.
. "$E2E_LIB"

[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 0; }
command -v setpriv >/dev/null || { echo "no setpriv: skipped"; exit 0; }
id nobody >/dev/null 2>&1 || { echo "no user nobody: skipped"; exit 0; }
group=$(id -gn nobody)

chmod 755 "$E2E_DIR"
cp "$JEX" "$E2E_DIR/jex"
chmod 755 "$E2E_DIR/jex"
mkdir -m 1777 "$E2E_DIR/sticky"
mkdir -m 0777 "$E2E_DIR/open"
printf 'sticky text\n' > "$E2E_DIR/sticky/theirs.txt"
chmod 0666 "$E2E_DIR/sticky/theirs.txt"
printf 'group text\n' > "$E2E_DIR/open/shared.txt"
chown "root:$group" "$E2E_DIR/open/shared.txt"
chmod 0664 "$E2E_DIR/open/shared.txt"

# edit_as_nobody DIR FILE: starts jex as nobody, types "new " and saves.
edit_as_nobody() {
    start_in "$1" setpriv --reuid=nobody --regid="$group" --clear-groups env HOME="$1" "$E2E_DIR/jex" "$2"
    wait_for " 1a  $2"
    send -l "new "
    wait_for " 1a *$2"
    send F2
    wait_for " 1a  $2"
    screen | grep -qF "cannot write to" && fail "the save of $2 was refused"
    send F3
    stop_session
}

# kept DIR FILE TEXT IDENTITY: FILE holds "new " + TEXT with LF, its
# owner, group and mode are IDENTITY (stat's "%U %G %a"), and nothing else
# is in DIR.
kept() {
    [ "$(od -An -c "$1/$2" | tr -d ' \n')" = "$(printf 'new %s\n' "$3" | od -An -c | tr -d ' \n')" ] ||
        fail "$2: $(od -An -c "$1/$2")"
    [ "$(stat -c '%U %G %a' "$1/$2")" = "$4" ] || fail "$2 is now $(stat -c '%U %G %a' "$1/$2")"
    [ "$(ls -A "$1")" = "$2" ] || fail "the save left: $(ls -A "$1")"
}

edit_as_nobody "$E2E_DIR/sticky" theirs.txt
kept "$E2E_DIR/sticky" theirs.txt "sticky text" "root root 666"
edit_as_nobody "$E2E_DIR/open" shared.txt
kept "$E2E_DIR/open" shared.txt "group text" "root $group 664"
echo "ok"
