// The block operation: one routine for fill (76), copy (77), kopy (78), move
// (79), overlay (80) and group delete (81), told apart by `command`. It
// prepares the working values, refuses what cannot be done with a warning
// (text and block unchanged), runs the box or byte-range steps and finishes:
// copy, move and group delete unmark the block, the others keep it.
#pragma once
#include "editor/blocks/block_job.h"
#include "editor/text/records.h"

namespace jex {

void block_operation(window_info* w);

// The steps a block operation hands its checked job to: box blocks, and line
// and stream blocks. block_operation(w) uses box_block_operation and
// range_block_operation; the tests give others to compare with.
struct block_steps {
    void (*box)(block_job& j);
    void (*range)(block_job& j);
};
void block_operation(window_info* w, const block_steps& steps);

}  // namespace jex
