// Marking the one block of text the editor keeps (box, line or stream) and
// forgetting it again. The marks are line numbers and columns of the file
// that holds the block; the screen shows the block in block_colour.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Commands 72 (box), 73 (line) and 74 (stream): the kind comes from
// `command`. The first mark makes a block of one character or one line at the
// cursor; a later one extends it to the cursor and gives it its own kind.
void mark_block(window_info* w);
// Command 75, and the way every other routine drops the block: works from any
// window, whichever file holds the block. w may be null.
void unmark_block(window_info* w = nullptr);

}  // namespace jex
