// Whole lines: deleting, duplicating, taking back the edits of the cursor
// line, and restoring deleted lines.
#pragma once
#include "editor/core/records.h"

namespace jex {

// Command 53: removes the cursor line (with the edits not yet stored) and
// saves it on the undelete stack; the cursor keeps its row and column.
void delete_line(window_info* w);
// Command 59: a copy of the cursor line above it; the cursor stays on the
// upper copy.
void dup_line(window_info* w);
// Commands 60 and 61: the cursor line as it was when it was loaded.
void undo_line(window_info* w);
// Command 62: the line deleted last comes back above the cursor line, at the
// cursor row.
void undelete_lines(window_info* w);

}  // namespace jex
