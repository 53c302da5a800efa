// The help screen (command 1): the key summary over the whole screen until a
// key is pressed, then the screen exactly as it was. It has 25 rows: a
// shorter screen shows the rows that fit.
#pragma once
#include "editor/text/records.h"

namespace jex {

constexpr int help_rows = 25;

// The 80 characters of help screen row `row` (0-24), box characters in code
// page 437.
const char* help_row_text(int row);

void show_help(window_info* w);  // 1

}  // namespace jex
