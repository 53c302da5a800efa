// Replacing the tab characters of a line block by blanks, up to the next tab
// stop each. The block stays marked.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 84. A line that would grow beyond max_line_length keeps its tabs
// from the one that would take it there on (one warning for the command).
void expand_block_tabs(window_info* w);

}  // namespace jex
