// What a replace command works with while it runs: the window it runs in, a
// working copy of that window's cursor, the strings' lengths, the first
// occurrence it replaced and whether it is done. Shared by the replace loop
// and by the runs that apply many replacements at once.
#pragma once
#include "editor/text/records.h"

namespace jex {

struct replace_job {
    window_info* w = nullptr;  // the window the command runs in
    window_info v{};           // the working copy of it
    bool backward = false;
    pool_count pattern_length = 0;   // of replace_pattern
    pool_count r = 0;                // length of the replacement
    pool_count delta = 0;            // r - pattern_length
    pool_pos first = nullptr;        // the first occurrence found
    bool first_replaced = false;     // and it was replaced
    bool deleted_at_cursor = false;  // forward: the last match went, the text after it is at the cursor
    int done = 0;
    int changed = 0;
};

// The search in the job's direction from the working cursor. Forward, after
// a match was replaced by nothing, a match beginning at the cursor comes
// first: the search itself starts one column after the cursor.
pool_pos search_once(replace_job& job);
// Whether a match begins at `at`, where a line has line_len bytes left.
bool match_at_cursor(pool_pos at, pool_count line_len);
// Whether the search result pos ends the replace: the first occurrence
// again, or (backward) one inside the text that replaced it. When the first
// occurrence was replaced by nothing, nothing is left to come back to.
bool back_at_first(const replace_job& job, pool_pos pos);
// Why the match on a line of line_len bytes may not be replaced: the pool
// has no room for it or the line would grow too long. nullptr when it may.
const char* replacement_refused(const replace_job& job, pool_count line_len);
// The warning a replace ends with when the searches find nothing more to
// replace: "string not found", or that matches out of the cursor's reach
// (past the last text column of a longer line) were passed over.
const char* no_more_matches();
// Ends the replace with the warning `why` on the window's bottom row.
void stop_replace(replace_job& job, const char* why);
// The records after the replacement at pos was written into the text: the
// positions of files and windows behind it, the working cursor (forward,
// growing), text_end, and the first occurrence when pos lies before it.
void record_replacement(replace_job& job, pool_pos pos);

}  // namespace jex
