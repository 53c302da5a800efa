#!/bin/sh
# The benchmark's awk program (bench/same_rules.awk) follows FENK's
# conversion rules: on listings made for the edge cases, fenk and awk write
# byte-identical files, or the benchmark's ratio would compare unlike work.
. "$E2E_LIB"

AWK=$(command -v mawk || command -v awk) || { echo "no awk: skipped"; exit 0; }
P=$(printf '%31s|' '')
E40="entry 1234567890123456789012345678901234567890"
work="$E2E_DIR/work"
mkdir -p "$work"

# check NAME: converts $work/LIST.TXT both ways and compares.
check() {
    rm -f "$work/LIST.FNK"
    (cd "$work" && "$FENK" LIST.TXT </dev/null >/dev/null 2>&1) || true
    unended=0
    tail -c 1 "$work/LIST.TXT" | od -An -c | grep -q -e '\\n' -e '\\r' || unended=1
    [ -s "$work/LIST.TXT" ] || unended=0
    case "$1" in *"^Z"*) unended=0 ;; esac
    LC_ALL=C "$AWK" -v unended=$unended -f "$SOURCE_DIR/bench/same_rules.awk" "$work/LIST.TXT" > "$work/awk.out"
    [ -e "$work/LIST.FNK" ] || : > "$work/LIST.FNK"
    cmp -s "$work/LIST.FNK" "$work/awk.out" || fail "fenk and awk differ on: $1 ($(od -c "$work/LIST.FNK" | head -3))"
}

listing() { printf "$@" > "$work/LIST.TXT"; }

listing 'h1\r\nh2\r\nh3\r\nFILE1.ZIP    12345 01-01-94 a description here\r\n%s more\r\nFILE2.ZIP    9 02-02-94 two\r\n' "$P"
check "entries and a continuation, CR LF"
listing 'h1\nh2\nh3\nfirst\n%s' "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"
check "a last line of 32 characters without a line end"
listing 'h1\nh2\nh3\nfirst\n%s' "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC"
check "a last line of 33 characters without a line end"
listing 'h1\nh2\nh3\nxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyzxyz\r\n'
check "the range's text standing earlier in the line"
listing 'h1\rh2\rh3\r%s\r%s second\r' "$E40" "$E40"
check "lone CRs ending lines"
listing 'h1\nh2\nh3\n%s\r\nent\032ry cut\r\nmore\r\n' "$E40"
check "^Z in the middle of a line"
listing 'h1\nh2\nh3\n%s\r\032\nmore\r\n' "$E40"
check "^Z right after a CR"
listing '%slead\r\nh1\n%shc\nh2\nh3\n%s\r\n%sc\r\n' "$P" "$P" "$E40" "$P"
check "continuation lines before the first entry and of a header line"
listing 'h1\nh2\nh3\n%s\r\nno prefix | here\r\n  x%sy%sz\r\n\r\n' "$E40" "$P" "$P"
check "a bar without the prefix, the prefix twice, a blank line"
listing 'h1\nh2\n'
check "fewer lines than the header"
echo "ok"
