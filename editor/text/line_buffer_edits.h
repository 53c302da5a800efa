// Editing the cursor line inside the line buffer, where it is held as its
// characters, its LF when it has one, then a 0x1A byte. Every change moves
// the tail (the rest of the text, the LF and the 0x1A) as one piece.
#pragma once
#include "editor/text/records.h"

namespace jex {

// The cursor line has a number beyond line_count: the end-of-file line, or a
// partial last line (text before the 0x1A without a line end).
bool past_last_line(const window_info* w);
// The cursor is on the end-of-file line itself (its line is the 0x1A mark).
bool on_eof_line(const window_info* w);
// The cursor is on a partial last line.
bool on_partial_line(const window_info* w);

// Copies the cursor line into the buffer (nothing when it is there already).
void load_cursor_line(window_info* w);
// Stores the buffer back over the cursor line; trim 1 lets trailing blanks go.
void store_back(window_info* w, int trim);

// Characters in the buffer before its LF or 0x1A.
int buffer_length();
// Whether the buffered line ends with an LF.
bool buffer_has_line_end();
// Inserts count copies of fill at column at (the tail moves right). Refuses
// (returns false, buffer unchanged) when the line would not fit the buffer.
bool buffer_insert(int at, int count, char fill);
// Removes count characters at column at (the tail moves left).
void buffer_remove(int at, int count);
// Cuts the text at column at; the LF, if any, and the 0x1A follow directly.
void buffer_cut(int at);
// Bytes the pool grows by when the buffer is stored back now (before any
// trimming), counted as the store counts them.
pool_count buffer_growth();

}  // namespace jex
