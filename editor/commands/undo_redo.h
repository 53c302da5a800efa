// Undo and redo of whole changes: the cursor line is stored first (its edits
// become a step of their own), then the last step is taken back or the next
// undone one made again, and the screen shows the text as it then stands.
#pragma once
#include "editor/text/records.h"

namespace jex {

void undo_change(window_info* w);
void redo_change(window_info* w);

}  // namespace jex
