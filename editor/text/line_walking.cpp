/*
 * Scans for line and file boundaries in text whose lines end in LF and whose end is a 0x1A. The
 * forward scan, find_line_end, serves line_length and next_line; the backward one,
 * find_stop_backward, serves prev_line, which lines_back repeats. Neither checks a length, so both
 * rely on a stop byte lying ahead of or behind the start. No state is kept between calls.
 */
#include "editor/text/line_walking.h"

#include <cstdint>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/text/text_pool.h"
#include "platform/util/vector_masks.h"
#include "platform/util/word_scan.h"

namespace jex {

namespace {

using namespace plat::words;

inline word stop_bytes(word v) { return bytes_equal(v, line_end) | bytes_equal(v, eof_mark); }

inline bool is_stop(char c) { return c == line_end || c == eof_mark; }

// The last LF or 0x1A at or before pos. Aligned words never cross a page, so
// reading whole words around the bytes the scan needs stays inside the pool.
const char* find_stop_backward(const char* pos) {
    // Ends once pos + 1 is word-aligned, so that the word ending at pos is aligned too. With
    // 8-byte words and pos at 0x1001, two bytes are tested singly and the first block is 0xFF8.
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
    // The limit is tested before the byte, so pos[limit] is not read.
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
    // pos[-1] ends the previous line, so the search starts one byte before it. If that byte is an
    // LF too, the previous line is empty and the result is pos - 1.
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
    if (n <= 0 || !pos) return pos;
    char* p = pos;
#if defined(__SSE2__)
    // The LFs of 64 bytes are counted at once; only the piece that holds the
    // n-th one, or a 0x1A, is looked at byte by byte. Aligned pieces never
    // cross a page.
    while (reinterpret_cast<std::uintptr_t>(p) % 16 != 0) {
        if (*p == eof_mark) return nullptr;
        if (*p++ == line_end && --n == 0) return p;
    }
    namespace vm = plat::vector_masks;
    const __m128i lf = _mm_set1_epi8(line_end);
    const __m128i mark = _mm_set1_epi8(eof_mark);
    const __m128i zero = _mm_setzero_si128();
    for (;;) {
        const vm::sse2_block v = vm::sse2_load(p);
        if (_mm_movemask_epi8(vm::sse2_any_equal(v, mark)) != 0) break;
        // Each LF compares as -1, so a byte of the sum goes no lower than -4; negated, the bytes
        // are added up in two halves by _mm_sad_epu8.
        const __m128i sum = _mm_add_epi8(_mm_add_epi8(_mm_cmpeq_epi8(v.a, lf), _mm_cmpeq_epi8(v.b, lf)),
                                         _mm_add_epi8(_mm_cmpeq_epi8(v.c, lf), _mm_cmpeq_epi8(v.d, lf)));
        const __m128i counts = _mm_sad_epu8(_mm_sub_epi8(zero, sum), zero);
        const long count = _mm_cvtsi128_si32(counts) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(counts, counts));
        // The n-th LF lies in this block and the byte loop below finds it. With n = 5 and blocks
        // of 3 and 2 LFs, the first lowers n to 2 and the second breaks out.
        if (count >= n) break;
        n -= count;
        p += 64;
    }
#endif
    for (;;) {
        if (*p == eof_mark) return nullptr;
        if (*p++ == line_end && --n == 0) return p;
    }
}

pool_pos lines_back(pool_pos pos, long n) {
    for (; n > 0 && pos; --n) pos = prev_line(pos);
    return pos;
}

}  // namespace jex
