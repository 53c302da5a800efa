#!/bin/sh
# repeat_under_load.sh BUILD_DIR N [NAME ...]: runs each named end-to-end
# script (every tests/e2e/*_e2e.sh when none is named) N times in a row
# through ctest in BUILD_DIR, while one busy loop per core runs beside it.
# It stops at the first failing run and says which one it was. NAME may be
# given as jex_find_e2e, jex_find or tests/e2e/jex_find_e2e.sh.
set -u
[ $# -ge 2 ] || { echo "usage: $0 BUILD_DIR N [NAME ...]" >&2; exit 2; }
build=$1
runs=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)

names=""
if [ $# -eq 0 ]; then
    for script in "$here"/*_e2e.sh; do names="$names $(basename "$script" .sh)"; done
else
    for name in "$@"; do
        name=$(basename "$name" .sh)
        name=${name#e2e.}
        case $name in *_e2e) ;; *) name=${name}_e2e ;; esac
        [ -f "$here/$name.sh" ] || { echo "no end-to-end script $here/$name.sh" >&2; exit 2; }
        names="$names $name"
    done
fi

log=$(mktemp "${TMPDIR:-/tmp}/fenk-repeat-XXXXXX")
busy=""
run_pid=""
stop_busy() {
    [ -z "$run_pid" ] || kill "$run_pid" 2>/dev/null || true
    for pid in $busy; do kill "$pid" 2>/dev/null || true; done
    for pid in $busy; do wait "$pid" 2>/dev/null || true; done
    busy=""
    rm -f "$log"
}
trap stop_busy EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# Each loop also ends by itself once this script is gone (killed with
# SIGKILL, say), so none is left burning a core.
cores=$(nproc 2>/dev/null || echo 2)
i=0
while [ "$i" -lt "$cores" ]; do
    sh -c "while kill -0 $$ 2>/dev/null; do :; done" &
    busy="$busy $!"
    i=$((i + 1))
done
echo "$cores busy loops run beside the tests; each script runs $runs times in a row under $build"

for name in $names; do
    run=1
    while [ "$run" -le "$runs" ]; do
        started=$(date +%s)
        # In the background, so that a signal for this script is taken at once.
        ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
            ctest --test-dir "$build" -R "^e2e\\.$name\$" --no-tests=error --output-on-failure > "$log" 2>&1 &
        run_pid=$!
        if wait "$run_pid"; then
            run_pid=""
            run=$((run + 1))
        else
            run_pid=""
            cat "$log"
            echo "FAILED: $name, run $run of $runs ($(( $(date +%s) - started )) s)"
            exit 1
        fi
    done
    echo "passed: $name, $runs runs in a row"
done
echo "all passed: $names"
