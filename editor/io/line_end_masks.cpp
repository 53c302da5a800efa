#include "editor/io/line_end_masks.h"

#include <initializer_list>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "platform/util/vector_masks.h"

using plat::vector_masks::avx2_equal;
using plat::vector_masks::sse2_equal;
#define JEX_X86_MASKS 1
#endif

namespace jex {

namespace {

// Any processor: a byte at a time.
std::uint64_t masks_plain(const char* p, std::size_t blocks, text_block_masks* out) {
    std::uint64_t lines = 0;
    for (std::size_t b = 0; b < blocks; ++b, p += mask_block) {
        text_block_masks m{0, 0, 0};
        for (std::size_t i = 0; i < mask_block; ++i) {
            std::uint64_t bit = std::uint64_t{1} << i;
            auto c = static_cast<unsigned char>(p[i]);
            m.lf |= c == '\n' ? bit : 0;
            m.cr |= c == '\r' ? bit : 0;
            m.eof |= c == 0x1A ? bit : 0;
        }
        lines += static_cast<std::uint64_t>(bits_set(m.lf));
        out[b] = m;
    }
    return lines;
}

#if JEX_X86_MASKS

// SSE2: every x86-64 processor has it.
__attribute__((target("sse2"))) std::uint64_t masks_sse2(const char* p, std::size_t blocks, text_block_masks* out) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i eof = _mm_set1_epi8(0x1A);
    std::uint64_t lines = 0;
    for (std::size_t i = 0; i < blocks; ++i, p += mask_block) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
        text_block_masks m{sse2_equal(a, b, c, d, lf), sse2_equal(a, b, c, d, cr), 0};
        // 0x1A is rare: its mask is made only when one is there.
        __m128i any_eof = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, eof), _mm_cmpeq_epi8(b, eof)),
                                       _mm_or_si128(_mm_cmpeq_epi8(c, eof), _mm_cmpeq_epi8(d, eof)));
        if (_mm_movemask_epi8(any_eof)) m.eof = sse2_equal(a, b, c, d, eof);
        lines += static_cast<std::uint64_t>(bits_set(m.lf));
        out[i] = m;
    }
    return lines;
}

__attribute__((target("avx2,popcnt"))) std::uint64_t masks_avx2(const char* p, std::size_t blocks,
                                                                text_block_masks* out) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i eof = _mm256_set1_epi8(0x1A);
    std::uint64_t lines = 0;
    for (std::size_t i = 0; i < blocks; ++i, p += mask_block) {
        __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        text_block_masks m{avx2_equal(a, b, lf), avx2_equal(a, b, cr), avx2_equal(a, b, eof)};
        lines += static_cast<std::uint64_t>(__builtin_popcountll(m.lf));
        out[i] = m;
    }
    return lines;
}

__attribute__((target("avx512bw,popcnt"))) std::uint64_t masks_avx512(const char* p, std::size_t blocks,
                                                                      text_block_masks* out) {
    const __m512i lf = _mm512_set1_epi8('\n');
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i eof = _mm512_set1_epi8(0x1A);
    std::uint64_t lines = 0;
    for (std::size_t i = 0; i < blocks; ++i, p += mask_block) {
        __m512i a = _mm512_loadu_si512(p);
        text_block_masks m{_mm512_cmpeq_epi8_mask(a, lf), _mm512_cmpeq_epi8_mask(a, cr),
                           _mm512_cmpeq_epi8_mask(a, eof)};
        lines += static_cast<std::uint64_t>(__builtin_popcountll(m.lf));
        out[i] = m;
    }
    return lines;
}

#endif

}  // namespace

masks_routine masks_routine_for(masks_code c) {
    switch (c) {
        case masks_code::plain:
            return masks_plain;
#if JEX_X86_MASKS
        case masks_code::sse2:
            __builtin_cpu_init();
            return __builtin_cpu_supports("sse2") ? masks_sse2 : nullptr;
        case masks_code::avx2:
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") ? masks_avx2 : nullptr;
        case masks_code::avx512:
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt") ? masks_avx512 : nullptr;
#endif
        default:
            return nullptr;
    }
}

masks_routine widest_masks_routine() {
    for (masks_code c : {masks_code::avx512, masks_code::avx2, masks_code::sse2})
        if (masks_routine r = masks_routine_for(c)) return r;
    return masks_plain;
}

}  // namespace jex
