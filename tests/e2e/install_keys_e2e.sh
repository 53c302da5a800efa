#!/bin/sh
# install's drive prompt in a real terminal under sh (which gives no terminal
# settings back after a program): a key is taken whole, keys that are no
# character (Up, Esc) are neither echoed nor answered, a UTF-8 letter is one
# key, and Ctrl-C leaves the terminal with its echo and line mode.
. "$E2E_LIB"

dist="$E2E_DIR/dist"
cp -R "$PACKAGE_DIR" "$dist"
mkdir -p "$E2E_DIR/c"

# reading PID: waits until the process waits in read() for a new key, not
# in poll() for the rest of one.
case $(uname -m) in
    x86_64) read_call=0 ;;
    aarch64 | riscv64) read_call=63 ;;
    *) echo "no system call number for read on $(uname -m): skipped"; exit 0 ;;
esac
reading() {
    i=0
    until [ "$(cut -d' ' -f1 "/proc/$1/syscall" 2>/dev/null)" = "$read_call" ]; do
        i=$((i + 1))
        [ "$i" -lt 200 ] || fail "install never waited for a key"
        sleep 0.05
    done
}

start_in "$dist" env PS1='$ ' sh
send -l "FENK_DRIVES='C=$E2E_DIR/c' ./install"
send Enter
wait_for "Please type the letter of the drive you wish to install to:"
pid=$(pid_of install)
[ -n "$pid" ] || fail "no install running"

# Up, then a: one refusal, for the a.
send Up
send a
wait_for "You must install to drive C: or greater:"
# Esc alone, then a letter that is not ASCII: one refusal, for the letter.
send Escape
reading "$pid"
send -l "é"
wait_for "That drive is not available, type another:"
[ "$(screen | grep -c "You must install to drive C: or greater:")" -eq 1 ] || fail "more than one refusal"
screen | grep -qxF "    You must install to drive C: or greater: é" || fail "the letter was not echoed as one"
screen | grep -qxF "         Please type the letter of the drive you wish to install to: a" ||
    fail "the first prompt shows more than the a"

# Ctrl-C ends install; the shell's terminal has its echo and line mode.
reading "$pid"
send C-c
wait_ended "$pid" 10 "install after Ctrl-C"
send -l "stty -a > '$E2E_DIR/stty.out'; echo stty-done"
send Enter
wait_for "stty-done"
grep -q -- ' icanon' "$E2E_DIR/stty.out" || fail "no line mode after Ctrl-C: $(cat "$E2E_DIR/stty.out")"
grep -q -- ' echo ' "$E2E_DIR/stty.out" || fail "no echo after Ctrl-C: $(cat "$E2E_DIR/stty.out")"
[ -z "$(ls -A "$E2E_DIR/c")" ] || fail "an interrupted install left: $(ls -A "$E2E_DIR/c")"
echo "ok"
