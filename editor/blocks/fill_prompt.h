// Asking for the character a box is filled with.
#pragma once
#include "editor/text/records.h"

namespace jex {

// "Enter character to fill block (ESC to exit): " on w's bottom row, which is
// put back afterwards. The character (0-255), or -1 when another key (Esc
// among them) cancels.
int fill_character_prompt(const window_info* w);

}  // namespace jex
