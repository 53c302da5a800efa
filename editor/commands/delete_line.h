// Deleting the cursor line onto the undelete stack.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 53: removes the cursor line (with the edits not yet stored) and
// saves it on the undelete stack; the cursor keeps its row and column.
void delete_line(window_info* w);

}  // namespace jex
