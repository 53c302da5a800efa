// The block operation: one routine for fill (76), copy (77), kopy (78), move
// (79), overlay (80) and group delete (81), told apart by `command`. It
// prepares the working values, refuses what cannot be done with a warning
// (text and block unchanged), runs the box or byte-range steps and finishes:
// copy, move and group delete unmark the block, the others keep it.
#pragma once
#include "editor/text/records.h"

namespace jex {

void block_operation(window_info* w);

}  // namespace jex
