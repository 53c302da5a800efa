// Bit masks over 64-byte blocks: bit i of a mask is set when byte i of the
// block has the mask's value. One pass over the data gives every byte the
// conversion looks for, so the passes walk lines through bits instead of
// searching each line again. The masks are made a strip of blocks at a time,
// by the widest vector code the processor has (chosen once).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/util/vector_masks.h"

namespace fenk {

namespace byte_masks {

inline constexpr std::size_t block = plat::vector_masks::block_bytes;
// Blocks in a strip: the most one call makes masks for.
inline constexpr std::size_t strip = 64;

// What a block of a listing holds: line feeds, carriage returns, "|" and the
// 0x1A that ends a text file's data.
struct listing_block {
    std::uint64_t lf;
    std::uint64_t cr;
    std::uint64_t bar;
    std::uint64_t eof;
    std::uint64_t lines_before;  // line feeds in the strip's blocks before this one
};

// What a strip holds as a whole.
struct strip_summary {
    // Not 0 when a line end in the strip is not CR LF (a CR at its very end
    // aside) or a 0x1A stands in it.
    std::uint64_t unclean;
    std::uint64_t with_bars;  // bit j: block j holds a "|"
    std::uint64_t lines;      // line feeds in the strip
    std::uint64_t carry;      // 1: the strip ends in a CR
};

// The masks of `blocks` (at most `strip`) blocks from p on; all
// blocks * 64 bytes must be readable. `carry`: the byte before p is a CR.
strip_summary listing_masks(const char* p, std::size_t blocks, std::uint64_t carry, listing_block* out);
// The line feed masks of `blocks` (at most `strip`) blocks from p on.
void lf_masks(const char* p, std::size_t blocks, std::uint64_t* out);

// Whether the processor has AVX2 and POPCNT: the passes then run code built
// for them (FENK_WIDE_CODE below).
bool wide_processor();

// Code built for AVX2 and POPCNT, for functions that run only on a
// wide_processor(); what they inline is built so too.
#if defined(__x86_64__) || defined(__i386__)
#define FENK_WIDE_CODE __attribute__((target("avx2,popcnt,bmi,bmi2,lzcnt")))
#define FENK_HAS_WIDE_CODE 1
#else
#define FENK_WIDE_CODE
#define FENK_HAS_WIDE_CODE 0
#endif

// The number of bits set; `wide`: in code built for a wide_processor().
template <bool wide = false>
[[gnu::always_inline]] inline int count_bits(std::uint64_t x) {
#if defined(__POPCNT__)
    return __builtin_popcountll(x);
#else
    if constexpr (wide) return __builtin_popcountll(x);
    return plat::vector_masks::bits_set(x);
#endif
}

// The bits from `from` up (from < 64).
inline std::uint64_t bits_from(std::size_t from) { return ~std::uint64_t{0} << from; }
// The bits below `to` (to <= 64).
inline std::uint64_t bits_below(std::size_t to) { return to >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << to) - 1; }

}  // namespace byte_masks

}  // namespace fenk
