// Splitting a window at the cursor row: the upper part keeps the rows down
// to the cursor, a new window below shows the same place of the file.
#pragma once
#include "editor/text/records.h"

namespace jex {

void split_window(window_info* w);  // 96

}  // namespace jex
