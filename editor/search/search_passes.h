// A search from a window's cursor, wrapping around its file once: the first
// pass runs from the cursor to the file's end (or start), the second from the
// other end back to the cursor. A match that begins exactly at the cursor is
// found by neither pass. Both set indicator_shown when they wrap.
#pragma once
#include "editor/text/records.h"

namespace jex {

pool_pos search_forward(const window_info* w);
pool_pos search_backward(const window_info* w);

// Where the first pass of each search starts, for a cursor on the line at
// line (len bytes long) in column col. search_forward's pass covers windows
// from there on; search_backward's covers windows ending there or before.
pool_pos forward_pass_start(pool_pos line, pool_count len, int col);
pool_pos backward_pass_start(pool_pos line, pool_count len, int col);
// The column the forward pass starts in.
pool_count forward_pass_column(pool_count len, int col);

// The scans of the passes, passing over every match that begins past the
// last column the cursor can take (in a line longer than the line buffer):
// the cursor could not be put on it, and the next search would find it again.
// Each one passed over sets match_out_of_reach.
// As scan_forward, with start lying in column start_col; reads no byte before start.
pool_pos scan_forward_in_reach(pool_pos start, pool_count start_col, pool_count limit);
// As scan_backward; the text from text_start to start lies together.
pool_pos scan_backward_in_reach(pool_pos start, pool_count limit, pool_pos text_start);

}  // namespace jex
