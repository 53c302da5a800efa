// Repairing the positions files and windows keep after text moved in the pool.
#pragma once
#include "editor/text/records.h"

namespace jex {

// A line of file f grew by delta bytes (shrank when negative): f's end moves,
// and every file behind f in the pool moves as a whole.
void fix_file_positions(file_info* f, pool_count delta);
// The same change seen from window w (whose cursor line changed): windows on
// the same file below w's line, and windows on files behind it, move.
void fix_window_positions(const window_info* w, pool_count delta);
// n whole lines were inserted (n > 0) or removed (n < 0) at w's cursor line:
// every other window on the file keeps its line number and row and is moved
// to the text now at that number (clamped to the file's first or last line).
void reanchor_windows(const window_info* w, long n);
// No empty rows above a file's first line: when the cursor row lies further
// below the top row than the line number allows, it moves up.
void pull_up_cursor_row(window_info* w);

}  // namespace jex
