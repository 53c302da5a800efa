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
    pool_count pattern_length = 0;  // of replace_pattern
    pool_count r = 0;               // length of the replacement
    pool_count delta = 0;           // r - pattern_length
    pool_pos first = nullptr;       // the first occurrence found
    int done = 0;
    int changed = 0;
};

// The search in the job's direction from the working cursor.
pool_pos search_once(replace_job& job);
// Whether the search result pos ends the replace: the first occurrence
// again, or (backward) one inside the text that replaced it.
bool back_at_first(const replace_job& job, pool_pos pos);
// Why the match on a line of line_len bytes may not be replaced: the pool
// has no room for it or the line would grow too long. nullptr when it may.
const char* replacement_refused(const replace_job& job, pool_count line_len);
// Ends the replace with the warning `why` on the window's bottom row.
void stop_replace(replace_job& job, const char* why);
// The records after the replacement at pos was written into the text: the
// positions of files and windows behind it, the working cursor (forward,
// growing), text_end, and the first occurrence when pos lies before it.
void record_replacement(replace_job& job, pool_pos pos);

}  // namespace jex
