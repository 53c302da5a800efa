// Duplicating the cursor line.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 59: a copy of the cursor line above it; the cursor stays on the
// upper copy.
void dup_line(window_info* w);

}  // namespace jex
