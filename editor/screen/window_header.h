// The header line above each window's text rows: file number and window
// letter, modified mark, name, attributes, line count and cursor position.
#pragma once
#include "editor/text/records.h"

namespace jex {

void draw_window_header(const window_info* w);
// Columns 0-2.
void show_file_number(const window_info* w);
// Name at 5-49 (its first 45 characters), attributes at 52-55.
void show_file_name(const window_info* w);
// Columns 60-66.
void show_line_count(const window_info* w);
// line:column at 68-79, then the modified mark.
void show_cursor_position(const window_info* w);
// "*" or a blank at column 4.
void show_modified_mark(const window_info* w);

}  // namespace jex
