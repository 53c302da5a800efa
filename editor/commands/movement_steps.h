// Small steps the movement commands share: storing the cursor line before
// leaving it, asking for the window to be drawn again, and the position of
// the cursor row within its window.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Stores the line buffer back over w's cursor line, trailing blanks trimmed.
void leave_cursor_line(window_info* w);
// Asks the main loop to draw w's window again, keeping any request already
// made for the file's other windows.
void request_window_redraw(window_info* w);
// cursor_row - top_row + 1: the cursor row counted from 1 within the window.
long row_index(const window_info* w);
// Whether the file's first line is on w's top row (nothing above to show).
bool file_start_at_top(const window_info* w);
// Lines a page command moves: page_lines, at least 1.
int page_distance(const window_info* w);
// The first column of a line's text after its leading blanks; 0 for a line of
// blanks only or an empty one.
int first_text_column(const char* text);
// Start of a file's end-of-file line: its 0x1A mark, or the first byte of the
// text standing without a line end before the mark.
pool_pos eof_line_start(const file_info* f);

}  // namespace jex
