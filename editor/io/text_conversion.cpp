#include "editor/io/text_conversion.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "editor/io/line_end_masks.h"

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
        while (n - i > mask_block) {
            std::size_t blocks = (n - i - 1) / mask_block;
            if (blocks > mask_strip) blocks = mask_strip;
            const char* s = src + i;
            std::uint64_t lines = line_end_masks(s, blocks, masks);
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

}  // namespace jex
