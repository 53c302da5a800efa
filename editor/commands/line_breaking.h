// Breaking lines: Enter, add line and split line, and the variant word wrap
// and formatting drive (with `command` set to cmd::wrap).
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 2: breaks the line at the cursor and moves to the new line, which
// takes the indentation of the line above (indent mode) or the margins (word
// wrap). With `command` = cmd::wrap the margins always apply.
void new_line(window_info* w);
// Command 56: an empty line below the cursor line; the cursor stays.
void add_line(window_info* w);
// Command 57: breaks the line at the cursor; the cursor stays where it was.
void split_line(window_info* w);

}  // namespace jex
