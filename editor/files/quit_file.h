// Quitting a window: a modified file about to lose its last visible window
// asks "Abandon changes? (y/n): " first.
#pragma once
#include "editor/text/records.h"

namespace jex {

void quit_file(window_info* w);  // 121

}  // namespace jex
