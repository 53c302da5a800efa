// Bit masks over 64-byte blocks of text being read: bit i of a mask is set
// when byte i of the block is an LF, a CR or a 0x1A. One pass gives the loader
// every byte it acts on; it then works through bits, not bytes. The masks are
// made by the widest vector code the processor has (chosen once).
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/util/vector_masks.h"

namespace jex {

inline constexpr std::size_t mask_block = plat::vector_masks::block_bytes;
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
using masks_code = plat::vector_masks::vector_code;
// The routine of that code, or null when the processor lacks it.
masks_routine masks_routine_for(masks_code c);
// The widest routine the processor has.
masks_routine widest_masks_routine();

// The number of bits set (portable; for the rare partial strip).
using plat::vector_masks::bits_set;

}  // namespace jex
