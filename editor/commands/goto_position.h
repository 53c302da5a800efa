// Placing the cursor on any byte of the window's file: the line holding it
// becomes the cursor line and its column the cursor column, the view
// scrolling when the line is outside the window. Used by the word moves,
// find and replace, bracket matching and goto line. It neither stores the
// line buffer nor replays itself in other windows: its callers do.
#pragma once
#include "editor/text/records.h"

namespace jex {

void goto_position(window_info* w, pool_pos pos);

}  // namespace jex
