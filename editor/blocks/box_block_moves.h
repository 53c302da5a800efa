// Box blocks, one block line at a time through the line buffer: the segment
// of each source line is inserted into (or written over) the matching
// destination line, cut from the source for move and group delete, or the
// box is filled with one character.
#pragma once
#include "editor/blocks/block_job.h"

namespace jex {

// Fill, copy, kopy, move, overlay and group delete of a box whose checks have
// passed (the segment of a fill is W copies of j.fill_char).
void box_block_operation(block_job& j);

}  // namespace jex
