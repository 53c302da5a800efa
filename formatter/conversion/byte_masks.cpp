#include "formatter/conversion/byte_masks.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

#include "platform/util/vector_masks.h"

using plat::vector_masks::avx2_equal;
using plat::vector_masks::sse2_equal;

namespace fenk {

#define FENK_X86_MASKS 1
#endif

namespace byte_masks {
namespace {

// Adds a block to the strip's summary (every kernel does it alike).
[[gnu::always_inline]] inline void sum_up(strip_summary& s, listing_block& m, std::size_t j, std::uint64_t lines) {
    m.lines_before = s.lines;
    s.lines += lines;
    s.unclean |= (m.lf ^ ((m.cr << 1) | s.carry)) | m.eof;
    s.carry = m.cr >> 63;
    s.with_bars |= std::uint64_t{m.bar != 0} << j;
}

// Any processor: a byte at a time.
strip_summary listing_plain(const char* p, std::size_t blocks, std::uint64_t carry, listing_block* out) {
    strip_summary s{0, 0, 0, carry};
    for (std::size_t b = 0; b < blocks; ++b, p += block) {
        listing_block m{0, 0, 0, 0, 0};
        for (std::size_t i = 0; i < block; ++i) {
            std::uint64_t bit = std::uint64_t{1} << i;
            m.lf |= p[i] == '\n' ? bit : 0;
            m.cr |= p[i] == '\r' ? bit : 0;
            m.bar |= p[i] == '|' ? bit : 0;
            m.eof |= p[i] == 0x1A ? bit : 0;
        }
        sum_up(s, m, b, static_cast<std::uint64_t>(count_bits(m.lf)));
        out[b] = m;
    }
    return s;
}

void lf_plain(const char* p, std::size_t blocks, std::uint64_t* out) {
    for (std::size_t b = 0; b < blocks; ++b, p += block) {
        std::uint64_t m = 0;
        for (std::size_t i = 0; i < block; ++i) m |= p[i] == '\n' ? std::uint64_t{1} << i : 0;
        out[b] = m;
    }
}

#if FENK_X86_MASKS

// SSE2: every x86-64 processor has it.
__attribute__((target("sse2"))) strip_summary listing_sse2(const char* p, std::size_t blocks, std::uint64_t carry,
                                                           listing_block* out) {
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i bar = _mm_set1_epi8('|');
    const __m128i eof = _mm_set1_epi8(0x1A);
    strip_summary s{0, 0, 0, carry};
    for (std::size_t i = 0; i < blocks; ++i, p += block) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
        // "|" and 0x1A are rare: their masks are made only when one is there.
        __m128i rare = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, bar), _mm_cmpeq_epi8(b, bar)),
                                    _mm_or_si128(_mm_cmpeq_epi8(c, bar), _mm_cmpeq_epi8(d, bar)));
        rare = _mm_or_si128(rare, _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(a, eof), _mm_cmpeq_epi8(b, eof)),
                                               _mm_or_si128(_mm_cmpeq_epi8(c, eof), _mm_cmpeq_epi8(d, eof))));
        listing_block m{sse2_equal(a, b, c, d, lf), sse2_equal(a, b, c, d, cr), 0, 0, 0};
        if (_mm_movemask_epi8(rare)) {
            m.bar = sse2_equal(a, b, c, d, bar);
            m.eof = sse2_equal(a, b, c, d, eof);
        }
        sum_up(s, m, i, static_cast<std::uint64_t>(count_bits(m.lf)));
        out[i] = m;
    }
    return s;
}

__attribute__((target("sse2"))) void lf_sse2(const char* p, std::size_t blocks, std::uint64_t* out) {
    const __m128i lf = _mm_set1_epi8('\n');
    for (std::size_t i = 0; i < blocks; ++i, p += block) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 32));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 48));
        out[i] = sse2_equal(a, b, c, d, lf);
    }
}

__attribute__((target("avx2,popcnt"))) strip_summary listing_avx2(const char* p, std::size_t blocks,
                                                                  std::uint64_t carry, listing_block* out) {
    const __m256i lf = _mm256_set1_epi8('\n');
    const __m256i cr = _mm256_set1_epi8('\r');
    const __m256i bar = _mm256_set1_epi8('|');
    const __m256i eof = _mm256_set1_epi8(0x1A);
    strip_summary s{0, 0, 0, carry};
    for (std::size_t i = 0; i < blocks; ++i, p += block) {
        __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        listing_block m{avx2_equal(a, b, lf), avx2_equal(a, b, cr), avx2_equal(a, b, bar), avx2_equal(a, b, eof), 0};
        sum_up(s, m, i, static_cast<std::uint64_t>(__builtin_popcountll(m.lf)));
        out[i] = m;
    }
    return s;
}

__attribute__((target("avx2"))) void lf_avx2(const char* p, std::size_t blocks, std::uint64_t* out) {
    const __m256i lf = _mm256_set1_epi8('\n');
    for (std::size_t i = 0; i < blocks; ++i, p += block) {
        __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
        out[i] = avx2_equal(a, b, lf);
    }
}

__attribute__((target("avx512bw,popcnt"))) strip_summary listing_avx512(const char* p, std::size_t blocks,
                                                                        std::uint64_t carry, listing_block* out) {
    const __m512i lf = _mm512_set1_epi8('\n');
    const __m512i cr = _mm512_set1_epi8('\r');
    const __m512i bar = _mm512_set1_epi8('|');
    const __m512i eof = _mm512_set1_epi8(0x1A);
    strip_summary s{0, 0, 0, carry};
    for (std::size_t i = 0; i < blocks; ++i, p += block) {
        __m512i a = _mm512_loadu_si512(p);
        listing_block m{_mm512_cmpeq_epi8_mask(a, lf), _mm512_cmpeq_epi8_mask(a, cr), _mm512_cmpeq_epi8_mask(a, bar),
                        _mm512_cmpeq_epi8_mask(a, eof), 0};
        sum_up(s, m, i, static_cast<std::uint64_t>(__builtin_popcountll(m.lf)));
        out[i] = m;
    }
    return s;
}

__attribute__((target("avx512bw"))) void lf_avx512(const char* p, std::size_t blocks, std::uint64_t* out) {
    const __m512i lf = _mm512_set1_epi8('\n');
    for (std::size_t i = 0; i < blocks; ++i, p += block) out[i] = _mm512_cmpeq_epi8_mask(_mm512_loadu_si512(p), lf);
}

#endif

struct kernels {
    strip_summary (*listing)(const char*, std::size_t, std::uint64_t, listing_block*);
    void (*lf)(const char*, std::size_t, std::uint64_t*);
};

kernels choose() {
#if FENK_X86_MASKS
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("popcnt")) return {listing_avx512, lf_avx512};
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt")) return {listing_avx2, lf_avx2};
    if (__builtin_cpu_supports("sse2")) return {listing_sse2, lf_sse2};
#endif
    return {listing_plain, lf_plain};
}

const kernels chosen = choose();

}  // namespace

strip_summary listing_masks(const char* p, std::size_t blocks, std::uint64_t carry, listing_block* out) {
    return chosen.listing(p, blocks, carry, out);
}

bool wide_processor() {
#if FENK_X86_MASKS
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") &&
               __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
#if defined(__clang__)
               true;  // clang cannot ask for LZCNT ("abm"); every AVX2 and BMI2 processor has it
#else
               __builtin_cpu_supports("abm");
#endif
    }();
    return wide;
#else
    return false;
#endif
}
void lf_masks(const char* p, std::size_t blocks, std::uint64_t* out) { chosen.lf(p, blocks, out); }

}  // namespace byte_masks

}  // namespace fenk
