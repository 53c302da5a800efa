// The four settings asked for as numbers: the tab interval (asked again until
// it is usable) and the three margins (asked once; a value out of range is
// refused with a warning). Margins are asked for and shown 1-based.
#pragma once
#include "editor/text/records.h"

namespace jex {

void set_tabs(window_info* w);              // 38
void set_left_margin(window_info* w);       // 39
void set_right_margin(window_info* w);      // 40
void set_paragraph_margin(window_info* w);  // 41

}  // namespace jex
