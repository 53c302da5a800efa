// Drawing windows: text lines with the block highlighted and the line buffer
// shown in place of its line, the end-of-file line, whole windows and the
// whole screen, and the horizontal scroll that keeps the cursor on screen.
#pragma once
#include "editor/text/records.h"

namespace jex {

// The line at w's line on w's cursor_row (nothing on the end-of-file line).
void draw_line(const window_info* w);
// draw_line in cursor_line_colour instead of text_colour.
void draw_cursor_line(const window_info* w);
// The row cleared in eof_colour with eof_line_text at column 0.
void draw_eof_line(int row);
// Every text row of w, then its modified mark and its cursor line.
void redraw_window(const window_info* w);
// Rows cursor_row to bottom_row of w, from the cursor line on.
void redraw_from_cursor(const window_info* w);
// redraw_window and the header, when w is visible.
void redraw_if_visible(const window_info* w);
// Clears the screen and draws every visible window (w first, then its
// neighbours outward) and the status line; command 94.
void redraw_screen(window_info* w);
// After the cursor line of w changed: redraws it where the file's redraw
// flag asks (w and the other windows showing that line); clears the flag.
void update_edited_line(const window_info* w);
// Sets w's text_col, screen_col and first_col so that the cursor is on
// screen, scrolling horizontally where needed (sets the file's redraw).
void set_cursor_column(window_info* w, int text_col, int screen_col);

}  // namespace jex
