# FENK's conversion rules in plain awk, for the benchmark (defaults: three
# header lines, 19 characters deleted from 0-based column 13):
# - A line ends at LF, CR LF or a lone CR; the first ^Z (0x1A) ends the data.
#   The last line may have no line end: pass -v unended=1 when the data ends
#   without one (awk cannot tell); a line cut by the ^Z has none either.
# - A line holding a "|" is a continuation line of the entry line before it;
#   every other line is an entry line. The first H entry lines are header
#   lines; their continuation lines (and any before the first entry line)
#   are dropped.
# - From an entry line, when the range [S, S + C) lies within its text (its
#   length with the line end counted as one, L, gives C < L and S < L - C),
#   the first occurrence of the range's text is deleted: the range itself,
#   or the same text standing earlier in the line.
# - From a continuation line the first occurrence of 31 blanks and "|" is
#   deleted, wherever it stands, and the rest is appended to its entry line.
# - Output lines are separated by CR LF, with no line end after the last.
BEGIN {
    H = 3; S = 13; C = 19
    RS = "\n"
    prefix = sprintf("%31s|", "")
    counter = -H
    held = 0
}

function handle(line, ended,    L, text, at) {
    if (index(line, "|") == 0) {
        counter++
        if (counter < 1) return
        L = length(line) + ended
        if (C < L && S < L - C) {
            text = substr(line, S + 1, C)
            at = index(line, text)
            line = substr(line, 1, at - 1) substr(line, at + C)
        }
        if (counter > 1) printf "\r\n"
        printf "%s", line
        return
    }
    if (counter < 1) return
    at = index(line, prefix)
    if (at) line = substr(line, 1, at - 1) substr(line, at + 32)
    printf "%s", line
}

# A record ended by LF (ended 1) or by the end of the data (ended 0): a CR
# before its LF belongs to that line end, every other CR ends a line itself.
function handle_record(rec, ended,    n, i, piece) {
    if (ended && substr(rec, length(rec), 1) == "\r") rec = substr(rec, 1, length(rec) - 1)
    n = split(rec, piece, "\r")
    for (i = 1; i < n; i++) handle(piece[i], 1)
    # What follows the last CR is a line unless it is empty and unended.
    if (n == 0) {
        if (ended) handle("", 1)
    } else if (ended || piece[n] != "") {
        handle(piece[n], ended)
    }
}

{
    if (held) {
        # Most records hold no CR but the one before their LF.
        cr = index(last, "\r")
        if (cr == 0) handle(last, 1)
        else if (cr == length(last)) handle(substr(last, 1, cr - 1), 1)
        else handle_record(last, 1)
    }
    held = 0
    at = index($0, "\032")
    if (at) {
        handle_record(substr($0, 1, at - 1), 0)
        exit
    }
    last = $0
    held = 1
}

END {
    if (held) handle_record(last, unended ? 0 : 1)
}
