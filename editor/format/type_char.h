// Typing a character into the cursor line, in insert or overwrite mode.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 0: puts `key` at the cursor, padding with blanks when the cursor is
// beyond the end of the line; then the word-wrap step when word wrap is on.
void type_char(window_info* w);

}  // namespace jex
