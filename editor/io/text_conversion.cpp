#include "editor/io/text_conversion.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "editor/io/line_end_masks.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace jex {

// Reading finds its bytes through the masks of whole blocks and copies the
// stretches between dropped CRs as whole blocks (the copies overlap and run
// past the end; what they write past it is written again by the next copy).
// Writing hands the searching to memchr; lines are copied as whole pieces.

namespace {

// Byte at a time: the end of a piece, a piece near the limit, the block that
// holds a 0x1A.
void convert_bytes(const char* src, std::size_t from, std::size_t n, const char* limit, converted_text& r) {
    char* to = r.end;
    std::size_t i = from;
    for (; i < n; ++i) {
        char c = src[i];
        if (c == 0x1A) {
            r.eof = true;
            break;
        }
        if (c == '\r' && i + 1 < n && src[i + 1] == '\n') continue;
        if (to >= limit) {
            r.full = true;
            break;
        }
        *to++ = c;
        r.line_ends += c == '\n';
    }
    r.used = i;
    r.end = to;
}

#if defined(__x86_64__)

// With AVX-512 VBMI2 a block is compressed in one instruction: the bytes kept
// close up in a register, stored as one piece. Converts whole blocks while one
// follows; stops before the block that holds a 0x1A. Returns the bytes taken.
__attribute__((target("avx512bw,avx512vbmi2,popcnt"))) std::size_t compress_blocks(const char* src, std::size_t n,
                                                                                   char*& out, long& line_ends) {
    const __m512i lf = _mm512_set1_epi8('\n');
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i eof = _mm512_set1_epi8(0x1A);
    char* to = out;
    long lines = 0;
    std::size_t i = 0;
    for (; n - i > mask_block; i += mask_block) {
        __m512i v = _mm512_loadu_si512(src + i);
        if (_mm512_cmpeq_epi8_mask(v, eof)) break;
        std::uint64_t lfs = _mm512_cmpeq_epi8_mask(v, lf);
        std::uint64_t crs = _mm512_cmpeq_epi8_mask(v, cr);
        std::uint64_t drop = crs & ((lfs >> 1) | (std::uint64_t{src[i + mask_block] == '\n'} << 63));
        _mm512_storeu_si512(to, _mm512_maskz_compress_epi8(~drop, v));
        to += mask_block - static_cast<std::size_t>(__builtin_popcountll(drop));
        lines += __builtin_popcountll(lfs);
    }
    out = to;
    line_ends += lines;
    return i;
}

bool compress_processor() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi2") &&
           __builtin_cpu_supports("popcnt");
}

#endif

// The code that converts whole blocks.
struct read_code_choice {
    bool compress = false;
    masks_routine masks = nullptr;
};

read_code_choice widest_read_code() {
    read_code_choice c;
#if defined(__x86_64__)
    c.compress = compress_processor();
#endif
    c.masks = widest_masks_routine();
    return c;
}

read_code_choice chosen = widest_read_code();

}  // namespace

converted_text convert_read_text(const char* src, std::size_t n, char* dst, const char* limit) {
    converted_text r;
    r.end = dst;
    std::size_t i = 0;
    text_block_masks masks[mask_strip];
    // Whole blocks while the text cannot reach the limit; each block needs the
    // byte after it (an LF there drops a CR in its last byte).
    if (limit - dst >= static_cast<std::ptrdiff_t>(n + read_slack)) {
        char* to = dst;
#if defined(__x86_64__)
        if (chosen.compress) {
            i = compress_blocks(src, n, to, r.line_ends);
            r.end = to;
            convert_bytes(src, i, n, limit, r);
            return r;
        }
#endif
        while (n - i > mask_block) {
            std::size_t blocks = (n - i - 1) / mask_block;
            if (blocks > mask_strip) blocks = mask_strip;
            const char* s = src + i;
            std::uint64_t lines = chosen.masks(s, blocks, masks);
            std::size_t j = 0;
            for (; j < blocks; ++j, s += mask_block) {
                const text_block_masks& m = masks[j];
                if (m.eof) break;
                std::uint64_t next_lf = j + 1 < blocks ? masks[j + 1].lf & 1 : std::uint64_t{s[mask_block] == '\n'};
                std::uint64_t drop = m.cr & ((m.lf >> 1) | (next_lf << 63));
                std::size_t from = 0;
                while (drop) {
                    auto k = static_cast<std::size_t>(std::countr_zero(drop));
                    std::memcpy(to, s + from, mask_block);
                    to += k - from;
                    from = k + 1;
                    drop &= drop - 1;
                }
                std::memcpy(to, s + from, mask_block);
                to += mask_block - from;
            }
            if (j < blocks) {
                // A 0x1A: count the blocks before it; its own block goes byte by byte.
                for (std::size_t b = 0; b < j; ++b) r.line_ends += bits_set(masks[b].lf);
                i += j * mask_block;
                r.end = to;
                convert_bytes(src, i, n, limit, r);
                return r;
            }
            r.line_ends += static_cast<long>(lines);
            i += blocks * mask_block;
        }
        r.end = to;
    }
    convert_bytes(src, i, n, limit, r);
    return r;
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

bool use_read_code(read_code c) {
    read_code_choice next;
    switch (c) {
        case read_code::widest: next = widest_read_code(); break;
        case read_code::compress:
#if defined(__x86_64__)
            next.compress = compress_processor();
#endif
            if (!next.compress) return false;
            next.masks = widest_masks_routine();
            break;
        default:
            next.masks = masks_routine_for(c == read_code::masks_avx512 ? masks_code::avx512
                                           : c == read_code::masks_avx2 ? masks_code::avx2
                                           : c == read_code::masks_sse2 ? masks_code::sse2
                                                                        : masks_code::plain);
            if (!next.masks) return false;
    }
    chosen = next;
    return true;
}

}  // namespace jex
