// Moves along the cursor line and horizontal scrolling of the view
// (commands 7-10, 19, 20, 24, 25). They stay on the line and leave the line
// buffer as it is.
#pragma once
#include "editor/text/records.h"

namespace jex {

void cursor_right(window_info* w);  // 7
void cursor_left(window_info* w);   // 8
// The text moves one column under a cursor that keeps its screen column.
void view_right(window_info* w);  // 9
void view_left(window_info* w);   // 10
// Just past the line's last character.
void end_of_line(window_info* w);  // 19
// The first non-blank character; pressed there, column 0.
void home(window_info* w);  // 20
// 80 columns at a time.
void pan_right(window_info* w);  // 24
void pan_left(window_info* w);   // 25

}  // namespace jex
