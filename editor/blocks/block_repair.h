// Putting files and windows back on their text after a block operation or an
// insertion moved a byte range: the files' ranges, then every window's cursor
// line found again from its line number.
#pragma once
#include <vector>

#include "editor/text/records.h"

namespace jex {

// The earliest line start in a file that an operation changes, with its line
// number: text before it keeps its place and numbers, so windows above it need
// no walk and windows below walk from here, not from the file's start.
struct line_anchor {
    file_info* file = nullptr;
    pool_count offset = 0;  // from the file's text_start, taken before the change
    long number = 0;
    // From this offset on the file's text is as it was, moved on by `shift`
    // bytes and `line_shift` lines (a move within the file leaves both 0): a
    // window there finds its line from where its old line went, without a
    // walk from the anchor. -1: nowhere.
    pool_count settled = -1;
    pool_count shift = 0;
    long line_shift = 0;
};

// Each window's cursor line as an offset into its file, taken before the change.
using window_snapshot = std::vector<pool_count>;
window_snapshot snapshot_windows();

// Appends blanks to the line at `line` (of file f) until it is `length`
// characters long; returns the number added (0 when it was long enough).
// The file ranges are repaired; positions the caller holds are its own.
pool_count pad_line(file_info* f, pool_pos line, pool_count length);
// A held position behind a line end where `added` blanks went in moves with them.
inline void shift_behind(pool_pos& pos, const char* line_end_pos, pool_count added) {
    if (added > 0 && pos > line_end_pos) pos += added;
}

// Every file's start and end after `inserted` bytes went into dest and
// `removed` bytes left source (either may be null with a count of 0).
void fix_file_ranges(file_info* dest, pool_count inserted, file_info* source, pool_count removed);

// Every window (visible or hidden) keeps its line number; its `line` is found
// again by walking from the anchor of its file (windows on other files keep
// their offset into their file). A line number beyond the file's line count
// is pulled back to the last line, the cursor row with it. Visible windows on
// an anchored file redraw their header's line count.
void fix_windows(const line_anchor* anchors, int anchor_count, const window_snapshot& before);

}  // namespace jex
