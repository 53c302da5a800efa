// Backspace: deleting left of the cursor, joining at column 0.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 50: deletes left of the cursor (back to the indentation of a line
// above in indent mode); at column 0 joins the line to the one above.
void backspace(window_info* w);

}  // namespace jex
