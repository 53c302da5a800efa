// The forward and backward string scans in the manner of Horspool: a window
// of pattern_length bytes moves along the text by the distances the skip
// tables give. They read the text where it lies and allocate nothing.
#pragma once
#include "editor/text/records.h"

namespace jex {

// The first match whose window lies in [start, start + limit]: windows begin
// at start and their last byte is at most start + limit. nullptr for none
// (always for an empty pattern).
pool_pos scan_forward(pool_pos start, pool_count limit);
// The nearest match whose window ends at or before start and begins at or
// after start - limit. nullptr for none (always for an empty pattern).
pool_pos scan_backward(pool_pos start, pool_count limit);

}  // namespace jex
