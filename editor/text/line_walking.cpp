#include "editor/text/line_walking.h"

#include <cstdint>
#include <cstring>

#include "platform/util/word_scan.h"
#include "editor/editor_state.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

using namespace plat::words;

inline word stop_bytes(word v) { return bytes_equal(v, line_end) | bytes_equal(v, eof_mark); }

inline bool is_stop(char c) { return c == line_end || c == eof_mark; }

// The last LF or 0x1A at or before pos. Aligned words never cross a page, so
// reading whole words around the bytes the scan needs stays inside the pool.
const char* find_stop_backward(const char* pos) {
    while (reinterpret_cast<std::uintptr_t>(pos + 1) % sizeof(word) != 0) {
        if (is_stop(*pos)) return pos;
        --pos;
    }
    const char* block = pos + 1 - sizeof(word);
    for (;;) {
        word m = stop_bytes(load(block));
        if (m) return block + last_flagged(m);
        block -= sizeof(word);
    }
}

}  // namespace

const char* find_line_end(const char* pos) {
    while (reinterpret_cast<std::uintptr_t>(pos) % sizeof(word) != 0) {
        if (is_stop(*pos)) return pos;
        ++pos;
    }
    for (;;) {
        word m = stop_bytes(load(pos));
        if (m) return pos + first_flagged(m);
        pos += sizeof(word);
    }
}

pool_count line_length(const char* pos) {
    if (!pos) return 0;
    return find_line_end(pos) - pos;
}

pool_count line_length_upto(const char* pos, pool_count limit) {
    if (!pos) return 0;
    pool_count n = 0;
    while (n < limit && !is_stop(pos[n])) ++n;
    return n;
}

pool_count count_to_eof(const char* pos) {
    if (!pos) return 0;
    if (inside_pool(pos, 0)) {
        const void* mark = std::memchr(pos, eof_mark, static_cast<std::size_t>(state.pool_end - pos));
        if (mark) return static_cast<const char*>(mark) - pos;
    }
    const char* p = pos;
    while (*p != eof_mark) ++p;
    return p - pos;
}

pool_pos next_line(pool_pos pos) {
    if (!pos) return nullptr;
    const char* end = find_line_end(pos);
    if (*end == eof_mark) return nullptr;
    return pos + (end - pos) + 1;
}

pool_pos prev_line(pool_pos pos) {
    if (!pos || pos[-1] == eof_mark) return nullptr;
    const char* stop = find_stop_backward(pos - 2);
    return pos - (pos - stop) + 1;
}

pool_count leading_blanks(const char* pos) {
    const char* p = pos;
    while (*p == ' ') ++p;
    return p - pos;
}

int is_blank_line(const char* pos) {
    const char* p = pos;
    while (*p == ' ') ++p;
    return is_stop(*p) ? 1 : 0;
}

pool_pos lines_forward(pool_pos pos, long n) {
    for (; n > 0 && pos; --n) pos = next_line(pos);
    return pos;
}

pool_pos lines_back(pool_pos pos, long n) {
    for (; n > 0 && pos; --n) pos = prev_line(pos);
    return pos;
}

}  // namespace jex
