// Line and stream blocks as one byte range: the copy goes into one gap opened
// at the destination, a removal closes one gap, then files and windows are
// repaired once. Also the same insertion for any bytes at the cursor.
#pragma once
#include "editor/blocks/block_job.h"

namespace jex {

// Copy, kopy, move and group delete of a line or stream block whose checks
// have passed.
void range_block_operation(block_job& j);

// What a caller of insert_text_at_cursor may choose.
struct text_insertion {
    // The warning shown when the pool lacks the room.
    const char* memory_warning = "not enough memory for block";
    // When the cursor line is the file's last line and has no line end (the
    // end-of-file line, or a partial last line), the line the text ends in
    // gets one; otherwise it would show as the end-of-file line. Not when the
    // text ends with a line end onto an empty rest of the line.
    bool end_last_line = false;
};

// Inserts `length` bytes of text (lines ended by LF; no 0x1A) at w's cursor
// by the rules of a stream block copy: the cursor line is padded with blanks
// up to the cursor column, the text goes in there (its LFs become line ends,
// the rest of the cursor line follows its last part), the file's line count,
// every file range and window are repaired, a block below the cursor line
// moves down with its text, and the file is marked modified and redrawn. The
// text may lie anywhere, in the pool too. Every window, w too, keeps its line
// number. 0 inserted; -1 refused (nothing changed) with the warning
// "Error: line would be too long." or how.memory_warning, or silently for
// text holding 0x1A.
int insert_text_at_cursor(window_info* w, const char* text, pool_count length, const text_insertion& how = {});

}  // namespace jex
