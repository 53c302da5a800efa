// Joining the next line onto the cursor line.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 58: drops the cursor line from the cursor on and appends the next
// line at the cursor column (padding with blanks when the cursor is beyond
// the end). The cursor line is saved on the undelete stack first.
void join_line(window_info* w);
// join_line, telling whether the next line was appended.
bool join_next_line(window_info* w);

}  // namespace jex
