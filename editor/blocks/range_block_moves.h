// Line and stream blocks as one byte range: the copy goes into one gap opened
// at the destination, a removal closes one gap, then files and windows are
// repaired once. Also the same insertion for any bytes at the cursor.
#pragma once
#include "editor/blocks/block_job.h"

namespace jex {

// Copy, kopy, move and group delete of a line or stream block whose checks
// have passed.
void range_block_operation(block_job& j);

// Inserts `length` bytes of text (lines ended by LF; no 0x1A) at w's cursor
// by the rules of a stream block copy: the cursor line is padded with blanks
// up to the cursor column, the text goes in there (its LFs become line ends,
// the rest of the cursor line follows its last part), the file's line count,
// every file range and window are repaired, a block below the cursor line
// moves down with its text, and the file is marked modified and redrawn. The
// text may lie anywhere, in the pool too. 0 inserted; -1 refused with the
// warning "not enough memory for block" or "Error: line would be too long."
// (nothing changed).
int insert_text_at_cursor(window_info* w, const char* text, pool_count length);

}  // namespace jex
