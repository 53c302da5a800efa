#!/bin/sh
# The folders of each program are floors: a file includes headers of its own
# folder and of the folders below it, never of one above. A program's
# top-level files are its wiring and stand on top; its state headers are
# included from every floor. README's Layout map lists the folders in the
# same order, bottom up. No program includes another's headers (only the
# platform's). Usage: layers_test.sh [SOURCE_DIR]
set -eu
top=${1:-${SOURCE_DIR:-$(dirname "$0")/..}}
cd "$top"
failed=0

# Includes allowed although they point up (none today; each needs its reason).
known_exceptions=''

# check PROGRAM "FOLDERS BOTTOM UP" "STATE HEADERS" "PROGRAMS IT MAY NOT INCLUDE"
check() {
    program=$1 floors=$2 state_headers=$3 foreign=$4
    map=$(sed -n "s|^    $program/\([a-z_]*\)/ .*|\1|p" README.md | tr '\n' ' ' | sed 's/ $//')
    if [ "$map" != "$floors" ]; then
        echo "README's map lists $program/ as \"$map\", the floors are \"$floors\"" >&2
        failed=1
    fi
    find "$program" -name '*.cpp' -o -name '*.h' | sort | while read -r file; do
        grep -H '^#include "' "$file" || true
    done | awk -v program="$program" -v floors="$floors" -v state_headers="$state_headers" \
        -v foreign="$foreign" -v exceptions="$known_exceptions" '
        BEGIN {
            n = split(floors, f, " ")
            for (i = 1; i <= n; ++i) rank[f[i]] = i
            split(state_headers, s, " ")
            for (i in s) state[s[i]] = 1
            split(foreign, o, " ")
            split(exceptions, e, "\n")
            for (i in e) if (e[i] != "") allowed[e[i]] = 1
            bad = 0
        }
        {
            file = substr($0, 1, index($0, ":") - 1)
            header = $0
            sub(/^[^"]*"/, "", header)
            sub(/".*/, "", header)
            for (i in o)
                if (index(header, o[i] "/") == 1) {
                    print file " includes " header ", another program'"'"'s header"
                    bad = 1
                }
            if (index(header, program "/") != 1) next
            from = substr(file, length(program) + 2)
            to = substr(header, length(program) + 2)
            from_floor = index(from, "/") ? substr(from, 1, index(from, "/") - 1) : ""
            to_floor = index(to, "/") ? substr(to, 1, index(to, "/") - 1) : ""
            if (from_floor == "" || from_floor == to_floor) next
            if ((file " -> " header) in allowed) next
            if (!(from_floor in rank)) {
                print file ": folder " from_floor "/ is not one of the floors"
                bad = 1
            } else if (to_floor == "") {
                if (!(to in state)) {
                    print file " includes " header ", the program'"'"'s wiring above every floor"
                    bad = 1
                }
            } else if (!(to_floor in rank) || rank[to_floor] > rank[from_floor]) {
                print file " (" from_floor "/) includes " header ", a floor above it"
                bad = 1
            }
        }
        END { exit bad }' >&2 || failed=1
}

check platform "util pc dos terminal window_kit" "" "editor formatter installer tools"
check editor "text keys screen io blocks commands search modes format windows files" \
    "editor_state.h command_numbers.h mode_flags.h" "formatter installer tools"
check formatter "conversion screens" "fenk_globals.h fenk_exit.h" "editor installer tools"

[ "$failed" -eq 0 ] && echo "every include points down"
exit "$failed"
