// Joining lines: join line itself and the join that backspace makes at
// column 0.
#pragma once
#include "editor/core/records.h"

namespace jex {

// Command 58: drops the cursor line from the cursor on and appends the next
// line at the cursor column (padding with blanks when the cursor is beyond
// the end). The cursor line is saved on the undelete stack first.
void join_line(window_info* w);
// join_line, telling whether the next line was appended.
bool join_next_line(window_info* w);

// Command 50: deletes left of the cursor (back to the indentation of a line
// above in indent mode); at column 0 joins the line to the one above.
void backspace(window_info* w);

}  // namespace jex
