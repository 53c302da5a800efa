// One-row scrolls (commands 26-29): the text moves one row under the cursor,
// or the cursor moves one line and keeps its row.
#pragma once
#include "editor/text/records.h"

namespace jex {

// The text moves up one row.
void scroll_up(window_info* w);  // 26
// The text moves down one row.
void scroll_down(window_info* w);  // 27
// The previous line, on the same screen row.
void fixed_row_up(window_info* w);  // 28
// The next line, on the same screen row.
void fixed_row_down(window_info* w);  // 29

}  // namespace jex
