// Bit masks over 64-byte blocks of text being read: bit i of a mask is set
// when byte i of the block is an LF, a CR or a 0x1A. One pass gives the loader
// every byte it acts on; it then works through bits, not bytes. The masks are
// made by the widest vector code the processor has (chosen once).
#pragma once
#include <cstddef>
#include <cstdint>

namespace jex {

inline constexpr std::size_t mask_block = 64;
// Blocks in a strip: the most one call makes masks for.
inline constexpr std::size_t mask_strip = 64;

struct text_block_masks {
    std::uint64_t lf;
    std::uint64_t cr;
    std::uint64_t eof;
};

// Makes the masks of `blocks` (at most mask_strip) blocks from p on; all
// blocks * 64 bytes must be readable. Returns the LF count of all of them.
using masks_routine = std::uint64_t (*)(const char* p, std::size_t blocks, text_block_masks* out);

// The routines by the code they are built from.
enum class masks_code { plain, sse2, avx2, avx512 };
// The routine of that code, or null when the processor lacks it.
masks_routine masks_routine_for(masks_code c);
// The widest routine the processor has.
masks_routine widest_masks_routine();

// The number of bits set (portable; for the rare partial strip).
inline int bits_set(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ull);
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
}

}  // namespace jex
