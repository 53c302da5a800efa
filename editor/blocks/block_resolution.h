// Turning the block's line numbers into text positions before a block
// operation uses it.
#pragma once

namespace jex {

// Checks the block against its file and sets block_begin_pos (start of the
// first line) and block_end_pos (start of the last line; for a line block the
// start of the line after it, or the 0x1A mark). A block whose first line is
// gone is dropped (block_marked is 0 afterwards); an end beyond the file is
// pulled back to its last line.
void resolve_block();

}  // namespace jex
