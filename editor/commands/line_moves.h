// Moving the cursor one line up or down, scrolling the window when the cursor
// is on its top or bottom row (commands 3-6).
#pragma once
#include "editor/text/records.h"

namespace jex {

void cursor_up(window_info* w);    // 6
void cursor_down(window_info* w);  // 5
// Column 0 of the next line (4).
void next_line_start(window_info* w);
// The first non-blank column of the next line (3).
void next_line_indent(window_info* w);

}  // namespace jex
