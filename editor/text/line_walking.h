// Walking lines in the text pool (or in a buffer laid out the same way: text,
// LF, 0x1A). A forward scan always ends at an LF or a 0x1A; a backward scan
// always ends at the 0x1A before a file's first line. Nothing here allocates.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Bytes before the first LF or 0x1A (the LF not counted); 0 for nullptr.
pool_count line_length(const char* pos);
// line_length, but scanning no more than `limit` bytes (the result is at most limit).
pool_count line_length_upto(const char* pos, pool_count limit);
// Bytes before the first 0x1A; 0 for nullptr.
pool_count count_to_eof(const char* pos);
// The byte after the next LF; nullptr when a 0x1A comes first (also on the mark).
pool_pos next_line(pool_pos pos);
// Start of the line before the line starting at pos; nullptr when pos is its
// file's first line (the byte before it is 0x1A).
pool_pos prev_line(pool_pos pos);
// The start of the line n lines after / before the one at pos; nullptr when
// the file ends (or starts) first.
pool_pos lines_forward(pool_pos pos, long n);
pool_pos lines_back(pool_pos pos, long n);
// Consecutive blanks (0x20 only) at pos.
pool_count leading_blanks(const char* pos);
// 1 when only blanks stand between pos and the next LF or 0x1A, else 0.
int is_blank_line(const char* pos);

// The first LF or 0x1A at or after pos.
const char* find_line_end(const char* pos);

}  // namespace jex
