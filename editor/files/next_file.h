// Opening the files named on the command line one at a time: a plain name is
// loaded as it is (a name that does not exist becomes a new file), a name with
// the wildcards * or ? that is not itself an existing file is a pattern whose
// matches are loaded one per call, in name order.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Loads the next file and opens a window on it. w is the current window, or
// null at start-up (then no warning is shown and nothing is redrawn).
// 0 when a file was loaded and its window opened, -1 otherwise.
int edit_next_file(window_info* w);

void edit_next_file_command(window_info* w);  // 93

}  // namespace jex
