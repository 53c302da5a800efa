#include "formatter/conversion/byte_masks.h"

#include <initializer_list>

#include "platform/util/vector_masks.h"

namespace fenk {

namespace byte_masks {
namespace {

namespace vm = plat::vector_masks;

// Adds a block to the strip's summary (every kernel does it alike).
[[gnu::always_inline]] inline void sum_up(strip_summary& s, listing_block& m, std::size_t j, std::uint64_t lines) {
    // Stored before this block is added: blocks with 2 and 3 line feeds get lines_before 0 and 2,
    // and the strip ends with 5 lines.
    m.lines_before = s.lines;
    s.lines += lines;
    // Moving the CR bits up by one marks where line feeds are due, and the XOR leaves a bit
    // wherever only one of the two is present. For "a", CR, LF: cr is 010, shifted 100, lf is 100,
    // result 0. A line feed alone leaves its bit set. A CR in byte 63 is shifted out here, so
    // s.carry brings it in as bit 0 of the next block.
    s.unclean |= (m.lf ^ ((m.cr << 1) | s.carry)) | m.eof;
    // Only after the line above, which still needs the previous block's carry.
    s.carry = m.cr >> 63;
    // One bit per block in a 64-bit word, hence the limit of 64 blocks to a strip.
    s.with_bars |= std::uint64_t{m.bar != 0} << j;
}

// Any processor: a byte at a time.
listing_block listing_block_plain(const char* p) {
    listing_block m{0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < block; ++i) {
        // The one must be 64 bits wide, since i runs up to 63.
        std::uint64_t bit = std::uint64_t{1} << i;
        m.lf |= p[i] == '\n' ? bit : 0;
        m.cr |= p[i] == '\r' ? bit : 0;
        m.bar |= p[i] == '|' ? bit : 0;
        m.eof |= p[i] == 0x1A ? bit : 0;
    }
    return m;
}

std::uint64_t lf_block_plain(const char* p) {
    std::uint64_t m = 0;
    for (std::size_t i = 0; i < block; ++i) m |= p[i] == '\n' ? std::uint64_t{1} << i : 0;
    return m;
}

// With POPCNT, in the kernels built for it.
int popcount(std::uint64_t x) { return __builtin_popcountll(x); }

// The kernels: `one` makes a block's masks (`count` counts its line feeds).
// Those built for a vector code are flattened, so that `one` and `count` are
// built in that code too.
template <listing_block (*one)(const char*), int (*count)(std::uint64_t)>
inline strip_summary listing_strip(const char* p, std::size_t blocks, std::uint64_t carry, listing_block* out) {
    // Starting from the caller's carry lets a CR LF pair lie across two strips: pass the summary's
    // carry on to the next call. With no blocks it comes back unchanged.
    strip_summary s{0, 0, 0, carry};
    for (std::size_t i = 0; i < blocks; ++i, p += block) {
        listing_block m = one(p);
        // Fills in m.lines_before, so it comes before the copy to out.
        sum_up(s, m, i, static_cast<std::uint64_t>(count(m.lf)));
        out[i] = m;
    }
    return s;
}

// Needs no carry or summary, as each block's line feed mask depends on that block alone.
template <std::uint64_t (*one)(const char*)>
inline void lf_strip(const char* p, std::size_t blocks, std::uint64_t* out) {
    for (std::size_t i = 0; i < blocks; ++i, p += block) out[i] = one(p);
}

// Uses bits_set, because this kernel may not assume a POPCNT instruction.
__attribute__((flatten)) strip_summary listing_plain(const char* p, std::size_t blocks, std::uint64_t carry,
                                                     listing_block* out) {
    return listing_strip<listing_block_plain, vm::bits_set>(p, blocks, carry, out);
}

__attribute__((flatten)) void lf_plain(const char* p, std::size_t blocks, std::uint64_t* out) {
    lf_strip<lf_block_plain>(p, blocks, out);
}

#if PLAT_X86_VECTORS

// SSE2: every x86-64 processor has it.
__attribute__((target("sse2"))) inline listing_block listing_block_sse2(const char* p) {
    const __m128i bar = _mm_set1_epi8('|');
    const __m128i eof = _mm_set1_epi8(0x1A);
    vm::sse2_block v = vm::sse2_load(p);
    // The zeros for bar and eof stand unless the test below finds one of them; lines_before is
    // filled in by sum_up.
    listing_block m{vm::sse2_equal(v, _mm_set1_epi8('\n')), vm::sse2_equal(v, _mm_set1_epi8('\r')), 0, 0, 0};
    // "|" and 0x1A are rare: their masks are made only when one is there.
    if (_mm_movemask_epi8(_mm_or_si128(vm::sse2_any_equal(v, bar), vm::sse2_any_equal(v, eof)))) {
        m.bar = vm::sse2_equal(v, bar);
        m.eof = vm::sse2_equal(v, eof);
    }
    return m;
}

__attribute__((target("sse2"))) inline std::uint64_t lf_block_sse2(const char* p) {
    return vm::sse2_equal(vm::sse2_load(p), _mm_set1_epi8('\n'));
}

// Makes all four masks unconditionally, without the rare-byte test of the SSE2 version.
__attribute__((target("avx2"))) inline listing_block listing_block_avx2(const char* p) {
    vm::avx2_block v = vm::avx2_load(p);
    return {vm::avx2_equal(v, _mm256_set1_epi8('\n')), vm::avx2_equal(v, _mm256_set1_epi8('\r')),
            vm::avx2_equal(v, _mm256_set1_epi8('|')), vm::avx2_equal(v, _mm256_set1_epi8(0x1A)), 0};
}

__attribute__((target("avx2"))) inline std::uint64_t lf_block_avx2(const char* p) {
    return vm::avx2_equal(vm::avx2_load(p), _mm256_set1_epi8('\n'));
}

__attribute__((target("sse2"), flatten)) strip_summary listing_sse2(const char* p, std::size_t blocks,
                                                                    std::uint64_t carry, listing_block* out) {
    return listing_strip<listing_block_sse2, vm::bits_set>(p, blocks, carry, out);
}

__attribute__((target("sse2"), flatten)) void lf_sse2(const char* p, std::size_t blocks, std::uint64_t* out) {
    lf_strip<lf_block_sse2>(p, blocks, out);
}

// popcnt is named in the target so that the flattened popcount becomes the single instruction.
__attribute__((target("avx2,popcnt"), flatten)) strip_summary listing_avx2(const char* p, std::size_t blocks,
                                                                           std::uint64_t carry, listing_block* out) {
    return listing_strip<listing_block_avx2, popcount>(p, blocks, carry, out);
}

__attribute__((target("avx2"), flatten)) void lf_avx2(const char* p, std::size_t blocks, std::uint64_t* out) {
    lf_strip<lf_block_avx2>(p, blocks, out);
}

#endif

// Both pointers of a set are for the same vector code.
struct kernels {
    strip_summary (*listing)(const char*, std::size_t, std::uint64_t, listing_block*);
    void (*lf)(const char*, std::size_t, std::uint64_t*);
};

constexpr kernels plain_kernels{listing_plain, lf_plain};

// The kernels of one code, or none when the processor lacks it.
kernels kernels_of(mask_code c) {
#if PLAT_X86_VECTORS
    switch (c) {
        case mask_code::widest: break;
        case mask_code::avx2:
            if (vm::processor_has(vm::vector_code::avx2)) return {listing_avx2, lf_avx2};
            return {nullptr, nullptr};
        case mask_code::sse2:
            if (vm::processor_has(vm::vector_code::sse2)) return {listing_sse2, lf_sse2};
            return {nullptr, nullptr};
        case mask_code::plain: return plain_kernels;
    }
    for (mask_code widest : {mask_code::avx2, mask_code::sse2})
        if (kernels k = kernels_of(widest); k.listing) return k;
#else
    if (c != mask_code::widest && c != mask_code::plain) return {nullptr, nullptr};
#endif
    return plain_kernels;
}

kernels chosen = kernels_of(mask_code::widest);
// The passes' code built for AVX2 runs unless a narrower mask code was asked for.
bool wide_allowed = true;

bool processor_is_wide() {
#if PLAT_X86_VECTORS
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2") &&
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

}  // namespace

bool use_mask_code(mask_code c) {
    kernels k = kernels_of(c);
    if (!k.listing) return false;
    chosen = k;
    wide_allowed = c == mask_code::widest || c == mask_code::avx2;
    return true;
}

strip_summary listing_masks(const char* p, std::size_t blocks, std::uint64_t carry, listing_block* out) {
    return chosen.listing(p, blocks, carry, out);
}

bool wide_processor() { return wide_allowed && processor_is_wide(); }

void lf_masks(const char* p, std::size_t blocks, std::uint64_t* out) { chosen.lf(p, blocks, out); }

}  // namespace byte_masks

}  // namespace fenk
