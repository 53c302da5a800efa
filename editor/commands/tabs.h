// The two tab commands.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 47: to the next tab stop, inserting blanks in insert mode.
void tab(window_info* w);
// Command 48: to the previous tab stop, deleting what stands before the
// cursor in insert mode.
void back_tab(window_info* w);

}  // namespace jex
