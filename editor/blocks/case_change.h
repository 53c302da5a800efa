// Changing the letters of the marked block in place: upper case, lower case,
// and clearing bit 7 of every byte. The block stays marked.
#pragma once
#include <cstddef>

#include "editor/text/records.h"

namespace jex {

// Commands 85 (upper case), 86 (lower case) and 87 (strip high bit), told
// apart by `command`: the bytes of the block change in the text pool, line
// ends and end-of-file marks untouched.
void change_block_case(window_info* w);

// The change of one command on count bytes at p. Stripping leaves a byte
// that would become a line end or an end-of-file mark (0x8A, 0x9A) as it is.
void transform_bytes(int command, char* p, std::size_t count);

}  // namespace jex
