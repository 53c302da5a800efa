/*
 * Turns strips of 64-byte text blocks into LF, CR and 0x1A bit masks and counts the LFs on the
 * way. One loop, strip_masks, serves all the routines: each instantiates it with a block function
 * and a bit counter that suit its instruction set. A vector routine is handed out only after the
 * processor was asked for its code, because running it elsewhere would hit an illegal instruction.
 */
#include "editor/io/line_end_masks.h"

#include <initializer_list>

namespace jex {

namespace {

namespace vm = plat::vector_masks;

// Any processor: a byte at a time.
text_block_masks block_plain(const char* p) {
    text_block_masks m{0, 0, 0};
    for (std::size_t i = 0; i < mask_block; ++i) {
        // The one must be 64 bits wide, as shifting an int by 32 or more is undefined. A block
        // starting "a", CR, LF sets bit 1 of cr (value 2) and bit 2 of lf (value 4).
        std::uint64_t bit = std::uint64_t{1} << i;
        auto c = static_cast<unsigned char>(p[i]);
        m.lf |= c == '\n' ? bit : 0;
        m.cr |= c == '\r' ? bit : 0;
        m.eof |= c == 0x1A ? bit : 0;
    }
    return m;
}

// With POPCNT, in the routines built for it.
int popcount(std::uint64_t x) { return __builtin_popcountll(x); }

// The masks of a strip: `one` makes a block's, `count` counts its LFs. The
// routines built for a vector code are flattened, so that `one` and `count`
// are built in that code too.
template <text_block_masks (*one)(const char*), int (*count)(std::uint64_t)>
inline std::uint64_t strip_masks(const char* p, std::size_t blocks, text_block_masks* out) {
    std::uint64_t lines = 0;
    for (std::size_t i = 0; i < blocks; ++i, p += mask_block) {
        text_block_masks m = one(p);
        // Blocks with two LFs and one LF add up to 3; with no blocks the result is 0 and out is
        // untouched.
        lines += static_cast<std::uint64_t>(count(m.lf));
        out[i] = m;
    }
    return lines;
}

__attribute__((flatten)) std::uint64_t masks_plain(const char* p, std::size_t blocks, text_block_masks* out) {
    return strip_masks<block_plain, bits_set>(p, blocks, out);
}

#if PLAT_X86_VECTORS

// SSE2: every x86-64 processor has it.
__attribute__((target("sse2"))) inline text_block_masks block_sse2(const char* p) {
    const __m128i eof = _mm_set1_epi8(0x1A);
    vm::sse2_block v = vm::sse2_load(p);
    text_block_masks m{vm::sse2_equal(v, _mm_set1_epi8('\n')), vm::sse2_equal(v, _mm_set1_epi8('\r')), 0};
    // 0x1A is rare: its mask is made only when one is there.
    if (_mm_movemask_epi8(vm::sse2_any_equal(v, eof))) m.eof = vm::sse2_equal(v, eof);
    return m;
}

__attribute__((target("avx2"))) inline text_block_masks block_avx2(const char* p) {
    vm::avx2_block v = vm::avx2_load(p);
    // The values stand in member order: lf, cr, eof.
    return {vm::avx2_equal(v, _mm256_set1_epi8('\n')), vm::avx2_equal(v, _mm256_set1_epi8('\r')),
            vm::avx2_equal(v, _mm256_set1_epi8(0x1A))};
}

__attribute__((target("avx512bw"))) inline text_block_masks block_avx512(const char* p) {
    __m512i a = _mm512_loadu_si512(p);
    // These compares yield a 64-bit mask directly, one bit per byte.
    return {_mm512_cmpeq_epi8_mask(a, _mm512_set1_epi8('\n')), _mm512_cmpeq_epi8_mask(a, _mm512_set1_epi8('\r')),
            _mm512_cmpeq_epi8_mask(a, _mm512_set1_epi8(0x1A))};
}

__attribute__((target("sse2"), flatten)) std::uint64_t masks_sse2(const char* p, std::size_t blocks,
                                                                  text_block_masks* out) {
    // SSE2 does not imply POPCNT, so the portable counter is used here.
    return strip_masks<block_sse2, bits_set>(p, blocks, out);
}

__attribute__((target("avx2,popcnt"), flatten)) std::uint64_t masks_avx2(const char* p, std::size_t blocks,
                                                                         text_block_masks* out) {
    return strip_masks<block_avx2, popcount>(p, blocks, out);
}

__attribute__((target("avx512bw,popcnt"), flatten)) std::uint64_t masks_avx512(const char* p, std::size_t blocks,
                                                                               text_block_masks* out) {
    return strip_masks<block_avx512, popcount>(p, blocks, out);
}

#endif

}  // namespace

masks_routine masks_routine_for(masks_code c) {
    switch (c) {
        case masks_code::plain: return masks_plain;
#if PLAT_X86_VECTORS
        case masks_code::sse2: return vm::processor_has(vm::vector_code::sse2) ? masks_sse2 : nullptr;
        case masks_code::avx2: return vm::processor_has(vm::vector_code::avx2) ? masks_avx2 : nullptr;
        case masks_code::avx512: return vm::processor_has(vm::vector_code::avx512) ? masks_avx512 : nullptr;
#endif
        // In a build without the vector routines, their codes end here too and give null.
        default: return nullptr;
    }
}

masks_routine widest_masks_routine() {
    // The first routine that is not null wins, so the order must run from widest to narrowest.
    for (masks_code c : {masks_code::avx512, masks_code::avx2, masks_code::sse2})
        if (masks_routine r = masks_routine_for(c)) return r;
    return masks_plain;
}

}  // namespace jex
