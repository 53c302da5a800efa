// Going to another window: the one below or above on the screen (wrapping
// round at the screen's bottom and top), or the next hidden window, which
// then takes the current window's rows.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Makes `found` the current window, w's line buffer stored first; nothing
// when found is null or w itself.
void switch_to(window_info* w, window_info* found);

void next_window(window_info* w);         // 97
void previous_window(window_info* w);     // 98
void next_hidden_window(window_info* w);  // 100

}  // namespace jex
