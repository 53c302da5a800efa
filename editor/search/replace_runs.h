// Replacing without prompting in runs: every occurrence the next searches
// find before one of them would wrap (or come back to the first occurrence)
// is replaced in one stretch, through a gap in the pool, so the text behind
// them moves once per run instead of once per replacement. Cursor, windows,
// files, messages and screen end as replacing them one at a time leaves them.
#pragma once
#include "editor/search/replace_job.h"

namespace jex {

// Runs from the job's working cursor; returns when the next search would
// wrap (the replace loop asks and goes on from there) or the job is done.
void replace_run(replace_job& job);

}  // namespace jex
