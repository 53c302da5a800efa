# Helpers for end-to-end runs in tmux. Each script sources this file.
#
# Writing a script: every wait waits for a state (wait_for, wait_row,
# wait_state, wait_ended, wait_until ...), never for a fixed time; text the
# shell may run must be harmless whatever byte it starts at. A script is done
# when `make test-repeat E2E=name` passes: 20 runs in a row under the
# sanitizer build with every core busy.
set -eu

E2E_DIR=$(mktemp -d "${TMPDIR:-/tmp}/fenk-e2e-XXXXXX")
E2E_SESSION="e2e-$$"
export TMUX_TMPDIR="$E2E_DIR"

e2e_cleanup() {
    tmux kill-server 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    echo "---- screen ----" >&2
    tmux capture-pane -p -t "$E2E_SESSION" >&2 2>/dev/null || true
    exit 1
}

# start_in DIR COMMAND...: runs the command in an 80x25 terminal in DIR.
# A server that is still shutting down (the last session just ended) refuses
# a new session for a moment, so starting is retried.
start_in() {
    start_rows_in 25 "$@"
}

# start_rows_in ROWS DIR COMMAND...: the same in a terminal of ROWS rows.
start_rows_in() {
    rows=$1
    dir=$2
    shift 2
    tries=0
    until tmux new-session -d -s "$E2E_SESSION" -x 80 -y "$rows" -c "$dir" "$@" 2>/dev/null; do
        tries=$((tries + 1))
        [ "$tries" -lt 50 ] || fail "tmux would not start a session"
        sleep 0.1
    done
}

# stop_session: ends the session and waits until its server is gone.
stop_session() {
    tmux kill-session -t "$E2E_SESSION" 2>/dev/null || true
    tries=0
    while tmux ls >/dev/null 2>&1 && [ "$tries" -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
}

screen() { tmux capture-pane -p -t "$E2E_SESSION"; }

send() { tmux send-keys -t "$E2E_SESSION" "$@"; }

# wait_for TEXT [SECONDS]: waits until the screen shows TEXT.
wait_for() {
    text=$1
    limit=${2:-10}
    i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        if screen 2>/dev/null | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    fail "the screen never showed: $text"
}

# wait_gone TEXT [SECONDS]
wait_gone() {
    text=$1
    limit=${2:-10}
    i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        if ! screen 2>/dev/null | grep -qF -- "$text"; then return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    fail "the screen still shows: $text"
}

# wait_exit: waits until the program in the session has ended (the pane is dead
# or the session gone).
session_alive() { tmux has-session -t "$E2E_SESSION" 2>/dev/null; }

# row N: line N (1-based) of the screen.
row() { screen | sed -n "${1}p"; }

# wait_row N PATTERN [SECONDS]: waits until row N matches the grep PATTERN.
wait_row() {
    n=$1
    pattern=$2
    limit=${3:-10}
    i=0
    while [ "$i" -lt $((limit * 10)) ]; do
        if row "$n" 2>/dev/null | grep -q -- "$pattern"; then return 0; fi
        sleep 0.1
        i=$((i + 1))
    done
    fail "row $n never matched: $pattern (it is: $(row "$n"))"
}

# paste TEXT_FILE: pastes the file's bytes as the terminal's bracketed paste.
paste_file() {
    tmux load-buffer -b e2e "$1"
    tmux paste-buffer -p -d -b e2e -t "$E2E_SESSION"
}

# resize ROWS: the terminal takes ROWS rows (80 columns).
resize() { tmux resize-window -t "$E2E_SESSION" -x 80 -y "$1"; }

# session_field FIELD NAME: ps's FIELD (pid, stat) of the programs called NAME
# in the pane's session.
session_field() {
    shell_pid=$(tmux display -p -t "$E2E_SESSION" '#{pane_pid}')
    sid=$(ps -o sid= -p "$shell_pid" | tr -d ' ')
    ps -o "$1"=,comm= -s "$sid" | awk -v n="$2" '$2 == n { print $1 }'
}
# pid_of NAME, state_of NAME: the process id and state letters of NAME.
pid_of() { session_field pid "$1"; }
state_of() { session_field stat "$1"; }

# wait_ended PID [SECONDS [WHAT]]: waits until the process has ended: gone,
# or a zombie its parent has not reaped yet (a shell that lost its terminal
# can take seconds to).
running() { kill -0 "$1" 2>/dev/null && ! ps -o stat= -p "$1" 2>/dev/null | grep -q '^Z'; }
wait_ended() {
    limit=${2:-10}
    i=0
    while running "$1"; do
        i=$((i + 1))
        [ "$i" -lt $((limit * 20)) ] || fail "${3:-process $1} did not end"
        sleep 0.05
    done
}

# files_in DIR: the names in DIR on one line, each followed by a blank.
files_in() { (cd "$1" && ls -A | tr '\n' ' '); }

# jex_scratch POOL_MB: a work directory $work, a scratch $HOME (where rescue
# files may go) and a pool of POOL_MB megabytes for jex.
jex_scratch() {
    work="$E2E_DIR/work"
    mkdir -p "$work"
    export HOME="$E2E_DIR/home"
    mkdir -p "$HOME"
    export JEX_POOL_MB="$1"
}

# fenk_beside_jex: $bin holds fenk with jex beside it (where ediT looks
# first), $work the help text.
fenk_beside_jex() {
    bin="$E2E_DIR/bin"
    work="$E2E_DIR/work"
    mkdir -p "$bin" "$work"
    cp "$FENK" "$bin/fenk"
    cp "$JEX" "$bin/jex"
    cp "$HELP_TXT" "$work/help.txt"
}

# screen_with_colours: the screen with its attributes as escape sequences.
screen_with_colours() { tmux capture-pane -e -p -t "$E2E_SESSION"; }

# expect_screen_back BEFORE [SECONDS]: waits until the screen, colours
# included, is BEFORE again.
expect_screen_back() {
    limit=${2:-10}
    i=0
    while :; do
        after=$(screen_with_colours)
        [ "$1" != "$after" ] || return 0
        i=$((i + 1))
        [ "$i" -lt $((limit * 10)) ] || break
        sleep 0.1
    done
    printf '%s\n' "$1" > "$E2E_DIR/before"
    printf '%s\n' "$after" > "$E2E_DIR/after"
    diff "$E2E_DIR/before" "$E2E_DIR/after" >&2 || true
    fail "FENK's screen did not come back exactly"
}

# wait_until SECONDS WHAT COMMAND...: waits until COMMAND succeeds; fails
# saying WHAT did not happen.
wait_until() {
    limit=$1
    what=$2
    shift 2
    i=0
    until "$@"; do
        i=$((i + 1))
        [ "$i" -lt $((limit * 10)) ] || fail "$what"
        sleep 0.1
    done
}

# wait_state PID LETTER [SECONDS [WHAT]]: waits until ps shows the process in
# the state LETTER (T stopped, S sleeping, ...).
state_is() { ps -o stat= -p "$1" 2>/dev/null | grep -q "^$2"; }
wait_state() {
    wait_until "${3:-10}" "${4:-process $1 never reached state $2}" state_is "$1" "$2"
}

# last_row: the last line of the screen that is not empty.
last_row() { screen | grep -v '^$' | tail -n 1; }

# wait_row_last PATTERN [SECONDS]: waits until the last line that is not empty
# matches the grep PATTERN.
last_row_matches() { last_row 2>/dev/null | grep -q -- "$1"; }
wait_row_last() {
    wait_until "${2:-10}" "the last line never matched: $1 (it is: $(last_row))" last_row_matches "$1"
}

# wait_still [SECONDS]: waits until the screen, colours included, stays the
# same over three looks a tenth of a second apart (a program that has drawn
# everything it will draw for now).
wait_still() {
    limit=${1:-10}
    i=0
    same=0
    last=$(screen_with_colours)
    while [ "$same" -lt 3 ]; do
        sleep 0.1
        now=$(screen_with_colours)
        if [ "$now" = "$last" ]; then same=$((same + 1)); else same=0; fi
        last=$now
        i=$((i + 1))
        [ "$i" -lt $((limit * 10)) ] || fail "the screen never settled"
    done
}

# bar_on ITEM: FENK's menu bar shows ITEM highlighted (dark text on white).
bar_on() { screen_with_colours | grep -qF -- "[47m $1 "; }
# wait_bar_on ITEM [SECONDS]: waits until the menu bar's highlight is on ITEM.
wait_bar_on() { wait_until "${2:-10}" "the menu bar never came to: $1" bar_on "$1"; }

# terminal_rows: the number of rows the pane's terminal has now.
terminal_rows() { stty -F "$(tmux display -p -t "$E2E_SESSION" '#{pane_tty}')" size | cut -d' ' -f1; }
rows_are() { [ "$(terminal_rows 2>/dev/null)" = "$1" ]; }
# resize_to ROWS: resizes the terminal and waits until its program can see
# the new size.
resize_to() {
    resize "$1"
    wait_until 10 "the terminal never got $1 rows" rows_are "$1"
}

# bytes_read PID: the bytes the process has read so far (files, terminal).
bytes_read() { awk '/^rchar:/ { print $2 }' "/proc/$1/io"; }
# wait_reads_past PID BYTES [SECONDS]: waits until the process has read more
# than BYTES bytes in all.
reads_past() { [ "$(bytes_read "$1" 2>/dev/null || echo 0)" -gt "$2" ]; }
# It looks every hundredth of a second, to catch a large paste early on.
wait_reads_past() {
    limit=${3:-10}
    i=0
    until reads_past "$1" "$2"; do
        i=$((i + 1))
        [ "$i" -lt $((limit * 100)) ] || fail "process $1 never read past $2 bytes"
        sleep 0.01
    done
}

# not_stopped NAME: the program NAME of the session runs (is not stopped).
not_stopped() { case "$(state_of "$1")" in "" | T* | t*) return 1 ;; esac; }

# send_until TEXT KEY...: sends the keys, and again every two seconds, until
# the screen shows TEXT (at most ten times). For a program that drops the keys
# typed while it takes the terminal back from a child program, whose screen
# can be back a moment before it takes keys again: the keys must be ones that
# do no harm when they arrive twice.
send_until() {
    text=$1
    shift
    tries=0
    while [ "$tries" -lt 10 ]; do
        send "$@"
        i=0
        while [ "$i" -lt 20 ]; do
            if screen 2>/dev/null | grep -qF -- "$text"; then return 0; fi
            sleep 0.1
            i=$((i + 1))
        done
        tries=$((tries + 1))
    done
    fail "the screen never showed: $text"
}
