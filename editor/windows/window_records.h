// Creating windows: the record linked after the current window, and opening a
// window on the current file in the place of the current window.
#pragma once
#include "editor/text/records.h"

namespace jex {

// bottom_row - top_row - page_overlap + 1, at least 1.
void set_page_lines(window_info* w);

// A window on file f with its header on header_row and its text rows down to
// bottom_row, linked directly after current_window (or heading an empty
// window list); neither current nor visible yet. 0, or -1 with the warning
// "out of memory for window" when no record can be had.
int new_window_record(int header_row, int bottom_row, file_info* f);

// The window just linked after the current one by new_window_record.
window_info* newest_window();

// The visible window whose rows end just above row `top_row` (its bottom_row
// + 2 is top_row), or just below row `bottom_row`; null when there is none.
window_info* window_above(int top_row);
window_info* window_below(int bottom_row);

// Unlinks file f from the file list and releases its record (its text is
// the caller's to take out of the pool).
void release_file_record(file_info* f);

// Opens a window on current_file from its first line, in the rows of the
// current window (which becomes hidden), or on the whole screen when there is
// none; it becomes current. -1 when no window can be made: a file left without
// any window is discarded again.
int open_window();

}  // namespace jex
