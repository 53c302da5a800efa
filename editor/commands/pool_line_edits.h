// Whole-line changes made straight in the text pool (opening room for a line,
// removing one, giving a partial last line its line end), with the positions
// of files and windows behind the change repaired as a store-back repairs
// them.
#pragma once
#include "editor/text/records.h"

namespace jex {

// The text from `at` to text_end moves forward by count bytes, leaving the
// old bytes in the gap; `at` lies in w's file at or after w's cursor line.
// Refuses (false, nothing moved) when the pool has fewer than count free bytes.
bool open_pool_gap(window_info* w, pool_pos at, pool_count count);
// Removes count bytes at `at` (at or after w's cursor line, inside w's file).
void remove_pool_bytes(window_info* w, pool_pos at, pool_count count);
// Gives the partial last line under w's cursor its LF, in the pool and in the
// line buffer, and counts the line. Warns and returns false when the pool has
// no room left for the LF.
bool complete_partial_line(window_info* w);

// The warning for a line that cannot be added because the pool is full.
void warn_no_room_for_line(const window_info* w);

}  // namespace jex
