// 64-bit masks over 64-byte blocks: bit i of a mask is byte i of the block.
// What the scans of FENK's converter and jex's loader share: the block, a
// portable count of a mask's bits, which vector code the processor has, and
// the mask of the bytes that equal a value from a block loaded as SSE2 or
// AVX2 vectors.
#pragma once
#include <cstddef>
#include <cstdint>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLAT_X86_VECTORS 1
#else
#define PLAT_X86_VECTORS 0
#endif

namespace plat::vector_masks {

inline constexpr std::size_t block_bytes = 64;

// The number of bits set (portable: for code that may not use POPCNT).
[[gnu::always_inline]] inline int bits_set(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

// The vector code a scan can be built from; avx2 and avx512 (AVX-512 BW)
// go with POPCNT.
enum class vector_code { plain, sse2, avx2, avx512 };

// Whether the processor runs that code.
inline bool processor_has(vector_code c) {
#if PLAT_X86_VECTORS
    __builtin_cpu_init();
    switch (c) {
        case vector_code::plain: return true;
        case vector_code::sse2: return __builtin_cpu_supports("sse2");
        case vector_code::avx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
        case vector_code::avx512: return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt");
    }
    return false;
#else
    return c == vector_code::plain;
#endif
}

#if PLAT_X86_VECTORS

// The block in four 16-byte vectors.
struct sse2_block {
    __m128i a, b, c, d;
};

__attribute__((target("sse2"))) inline sse2_block sse2_load(const char* p) {
    return {_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32)),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48))};
}

__attribute__((target("sse2"))) inline std::uint64_t sse2_equal(const sse2_block& v, __m128i value) {
    auto m0 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v.a, value))));
    auto m1 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v.b, value))));
    auto m2 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v.c, value))));
    auto m3 = static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v.d, value))));
    return m0 | (m1 << 16) | (m2 << 32) | (m3 << 48);
}

// A vector whose byte j is set when byte j of any of the block's four
// vectors equals the value: a quick look for a rare byte.
__attribute__((target("sse2"))) inline __m128i sse2_any_equal(const sse2_block& v, __m128i value) {
    return _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v.a, value), _mm_cmpeq_epi8(v.b, value)),
                        _mm_or_si128(_mm_cmpeq_epi8(v.c, value), _mm_cmpeq_epi8(v.d, value)));
}

// The block in two 32-byte vectors.
struct avx2_block {
    __m256i a, b;
};

__attribute__((target("avx2"))) inline avx2_block avx2_load(const char* p) {
    return {_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)),
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32))};
}

__attribute__((target("avx2"))) inline std::uint64_t avx2_equal(const avx2_block& v, __m256i value) {
    auto lo = static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v.a, value))));
    auto hi = static_cast<std::uint64_t>(static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v.b, value))));
    return lo | (hi << 32);
}

#endif

}  // namespace plat::vector_masks
