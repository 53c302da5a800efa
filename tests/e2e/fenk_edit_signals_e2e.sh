#!/bin/sh
# FENK ended while jex runs from ediT with unsaved changes: by SIGTERM or
# SIGQUIT sent to FENK alone, and by the terminal closing. jex saves the changes to
# NAME.save and ends, FENK ends after it, the terminal is given back, and no
# work file is left.
. "$E2E_LIB"

fenk_beside_jex
export JEX_POOL_MB=64
export HOME="$E2E_DIR/home"
mkdir -p "$HOME"


# edit_through_fenk: FENK under an interactive shell, notes.txt opened in jex
# through ediT, "kept " typed.
edit_through_fenk() {
    printf 'one\ntwo\n' > "$work/notes.txt"
    start_in "$work" env PS1='$ ' FENK_DRIVES="C=$work" bash --norc --noprofile -i
    wait_for "\$"
    send -l "\"$bin/fenk\""
    send Enter
    wait_for " ediT "
    send Down Down Enter
    wait_for "notes.txt"
    send n Enter
    wait_for " 1a  $work/notes.txt"
    send -l "kept "
    wait_for "kept one"
    fenk_pid=$(pid_of fenk)
    jex_pid=$(pid_of jex)
}

# 1. SIGTERM to FENK alone, and SIGQUIT: passed on to jex, nothing typed
# needed. FENK gives the terminal back once: jex's rescue line stays whole.
for sig in TERM QUIT; do
    rm -f "$work/notes.txt.save"
    edit_through_fenk
    kill -"$sig" "$fenk_pid"
    wait_ended "$jex_pid" 20 jex
    wait_ended "$fenk_pid" 20 FENK
    [ "$(od -An -c "$work/notes.txt.save" 2>&1 | tr -d ' \n')" = 'keptone\ntwo\n' ] ||
        fail "SIG$sig to FENK: notes.txt.save is $(od -An -c "$work/notes.txt.save" 2>&1)"
    wait_for "\$"
    [ "$(tmux display -p -t "$E2E_SESSION" '#{alternate_on}')" = 0 ] || fail "left in the alternate screen"
    tmux capture-pane -p -J -t "$E2E_SESSION" | grep -qxF "jex: the changes to $work/notes.txt are in $work/notes.txt.save" ||
        fail "SIG$sig to FENK: the rescue line was overwritten"
    [ "$(files_in "$work")" = "help.txt notes.txt notes.txt.save " ] || fail "SIG$sig to FENK left: $(files_in "$work")"
    stop_session
done

# 2. The terminal closes.
rm -f "$work/notes.txt.save"
edit_through_fenk
tmux kill-session -t "$E2E_SESSION"
wait_ended "$jex_pid" 20 jex
wait_ended "$fenk_pid" 20 FENK
[ "$(od -An -c "$work/notes.txt.save" 2>&1 | tr -d ' \n')" = 'keptone\ntwo\n' ] ||
    fail "closing the terminal: notes.txt.save is $(od -An -c "$work/notes.txt.save" 2>&1)"
[ "$(files_in "$work")" = "help.txt notes.txt notes.txt.save " ] || fail "closing the terminal left: $(files_in "$work")"
stop_session
echo "ok"
