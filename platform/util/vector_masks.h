// The 64-bit mask of the bytes of a 64-byte block that equal a value, from
// the block loaded as SSE2 or AVX2 vectors: bit i is byte i. The scans of
// FENK's converter and jex's loader share them.
#pragma once
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace plat::vector_masks {

// The block in four 16-byte vectors a, b, c, d.
__attribute__((target("sse2"))) inline std::uint64_t sse2_equal(__m128i a, __m128i b, __m128i c, __m128i d,
                                                                 __m128i value) {
    auto m0 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(a, value))));
    auto m1 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(b, value))));
    auto m2 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, value))));
    auto m3 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(d, value))));
    return m0 | (m1 << 16) | (m2 << 32) | (m3 << 48);
}

// The block in two 32-byte vectors a, b.
__attribute__((target("avx2"))) inline std::uint64_t avx2_equal(__m256i a, __m256i b, __m256i value) {
    auto lo = static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(a, value))));
    auto hi = static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(b, value))));
    return lo | (hi << 32);
}

}  // namespace plat::vector_masks

#endif
