#include "editor/io/text_conversion.h"

#include <cstring>

namespace jex {

// Both conversions hand the searching to memchr, which scans far faster than
// a loop over bytes or words; lines are copied as whole pieces.

char* drop_cr_before_lf(char* begin, char* end, bool* eof_found) {
    *eof_found = false;
    if (auto* mark = static_cast<char*>(std::memchr(begin, 0x1A, static_cast<std::size_t>(end - begin)))) {
        end = mark;
        *eof_found = true;
    }
    char* from = begin;
    char* to = begin;
    for (;;) {
        auto* cr = static_cast<char*>(std::memchr(from, '\r', static_cast<std::size_t>(end - from)));
        char* stop = cr ? cr : end;
        if (to != from) std::memmove(to, from, static_cast<std::size_t>(stop - from));
        to += stop - from;
        if (!cr) return to;
        if (!(cr + 1 < end && cr[1] == '\n')) *to++ = '\r';  // a lone CR stays
        from = cr + 1;
    }
}

std::size_t expand_lf(char* dst, const char* src, std::size_t n) {
    char* out = dst;
    const char* end = src + n;
    for (;;) {
        const auto* lf = static_cast<const char*>(std::memchr(src, '\n', static_cast<std::size_t>(end - src)));
        const char* stop = lf ? lf : end;
        std::memcpy(out, src, static_cast<std::size_t>(stop - src));
        out += stop - src;
        if (!lf) return static_cast<std::size_t>(out - dst);
        *out++ = '\r';
        *out++ = '\n';
        src = lf + 1;
    }
}

}  // namespace jex
