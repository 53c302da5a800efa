// The mouse in jex's windows: a left click in a window's text puts the cursor
// there and makes that window current, a click on its header makes it
// current, and the wheel scrolls the window under the pointer.
#pragma once
#include "editor/text/records.h"
#include "platform/pc/input_news.h"

namespace jex {

// Rows a turn of the wheel scrolls.
constexpr int wheel_rows = 3;

// Acts on one mouse keystroke's news; w is the current window. A click on
// the status line, or below the end of a file's text rows, does nothing more
// than what the click's window gives (the cursor stops on the end-of-file
// line).
void mouse_action(window_info* w, const plat::mouse_news& news);

}  // namespace jex
