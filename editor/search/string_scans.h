// The forward and backward string scans. With vector code (SSE2, AVX2) a scan
// looks at 64 window starts at once for those whose first and last bytes are
// the pattern's, then compares the rest; without it, a window of
// pattern_length bytes moves along the text by the distances the skip tables
// give, in the manner of Horspool. Every code finds the same match. They read
// the text where it lies, only inside the range they are given, and allocate
// nothing.
#pragma once
#include "editor/text/records.h"
#include "platform/util/vector_masks.h"

namespace jex {

// The first match whose window lies in [start, start + limit]: windows begin
// at start and their last byte is at most start + limit. nullptr for none
// (always for an empty pattern).
pool_pos scan_forward(pool_pos start, pool_count limit);
// The nearest match whose window ends at or before start and begins at or
// after start - limit. nullptr for none (always for an empty pattern).
pool_pos scan_backward(pool_pos start, pool_count limit);

// The two scans built from one kind of code; scan_forward and scan_backward
// are the widest the processor has (chosen once).
struct string_scan_routines {
    pool_pos (*forward)(pool_pos start, pool_count limit) = nullptr;
    pool_pos (*backward)(pool_pos start, pool_count limit) = nullptr;
};
using scan_code = plat::vector_masks::vector_code;
// Those of that code (plain: the skip-table scans; avx512 is not built), or
// nulls when the processor lacks it.
string_scan_routines string_scans_for(scan_code c);

}  // namespace jex
