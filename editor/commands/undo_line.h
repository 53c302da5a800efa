// Taking back the edits of the cursor line.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Commands 60 and 61: the cursor line as it was when it was loaded.
void undo_line(window_info* w);

}  // namespace jex
