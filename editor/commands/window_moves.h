// Moves within the rows of the window (commands 17, 18, 22, 23): to its top or
// bottom row, and centring the cursor or the view on the middle row.
#pragma once
#include "editor/text/records.h"

namespace jex {

void bottom_of_window(window_info* w);  // 17
void top_of_window(window_info* w);     // 18
// The cursor goes to the middle row; the view stays.
void center_cursor(window_info* w);  // 22
// The view scrolls so that the cursor line is on the middle row.
void center_window(window_info* w);  // 23

}  // namespace jex
