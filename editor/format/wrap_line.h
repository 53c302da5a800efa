// The word-wrap step run after every typed character while word wrap is on,
// and by the format commands.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Breaks w's cursor line at a blank when it has grown past the right margin:
// a word typed across the margin moves to a new line with the cursor; text
// pushed across it moves while the cursor stays. The line the moved text
// ends up on may pull the next line up behind it. `key` is the character
// just typed, text_col the column after it; `command` is cmd::wrap.
void wrap_line(window_info* w);

}  // namespace jex
