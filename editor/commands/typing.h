// Putting characters into the cursor line: typing (insert and overwrite) and
// the two tab commands.
#pragma once
#include "editor/core/records.h"

namespace jex {

// Command 0: puts `key` at the cursor, padding with blanks when the cursor is
// beyond the end of the line; then the word-wrap step when word wrap is on.
void type_char(window_info* w);
// Command 47: to the next tab stop, inserting blanks in insert mode.
void tab(window_info* w);
// Command 48: to the previous tab stop, deleting what stands before the
// cursor in insert mode.
void back_tab(window_info* w);

}  // namespace jex
