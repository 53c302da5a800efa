// Restoring deleted lines from the undelete stack.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 62: the line deleted last comes back above the cursor line, at the
// cursor row.
void undelete_lines(window_info* w);

}  // namespace jex
