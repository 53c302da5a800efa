# The conversion rules of FENK in plain awk, for the benchmark: the first H
# entry lines are header lines, the 19 characters from 0-based column 13 are
# deleted from each entry line that reaches past them, and the text of each
# continuation line (one holding a "|"), its leading 31 blanks and "|"
# removed, is appended to the entry line before it. Lines are separated by
# CR LF, with no line end after the last one. (FENK deletes the first
# occurrence of the column text, which may stand earlier; this does not.)
BEGIN {
    H = 3; S = 13; C = 19
    prefix = sprintf("%31s|", "")
    entries = 0
}
{ sub(/\r$/, "") }
index($0, "|") == 0 {
    entries++
    if (entries <= H) next
    if (length($0) + 1 > S + C) $0 = substr($0, 1, S) substr($0, S + C + 1)
    if (entries > H + 1) printf "\r\n"
    printf "%s", $0
    next
}
entries > H {
    p = index($0, prefix)
    if (p) $0 = substr($0, 1, p - 1) substr($0, p + 32)
    printf "%s", $0
}
