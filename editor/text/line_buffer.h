// The line buffer: the cursor line is copied out of the pool before it is
// edited and stored back, in one move of the text behind it, when the cursor
// leaves it; and the stack of deleted lines that undelete takes back.
#pragma once
#include "editor/text/records.h"

namespace jex {

// The longest line the line buffer takes whole: its characters and its LF
// fill the buffer's max_line_length bytes. No command makes a longer line.
int longest_line();

// Copies the line at `line` into the line buffer (its LF too); a line of more
// than 255 bytes keeps its first 255 and warns on `row`. Does nothing while a
// line is buffered.
void load_line_buffer(pool_pos line, int row);
// Stores the buffer back over `line` in w's file, trimming trailing blanks
// when trim is 1 and trim_trailing is on, and repairs every position behind
// it. Does nothing when no line is buffered.
void store_line_buffer(pool_pos line, window_info* w, int trim);
// How many stores so far changed the text of their line; a command that may
// store lines unchanged compares it before and after.
unsigned long changed_line_stores();
// Pushes a copy of the line at `line` (pool or buffer) on the undelete stack;
// when it is full the oldest line is dropped.
void push_undelete(const char* line);

// The text of w's cursor line as the screen shows it: the line buffer while
// it holds that line, else the pool.
const char* cursor_line_text(const window_info* w);
// Bytes the line at `line` takes, its LF included, counting no more than `limit`.
pool_count line_bytes_upto(const char* line, pool_count limit);
// Bytes of the pool a store replaces for the line at `line`: the line and
// its LF, but no more than max_line_length (a longer line keeps its rest).
pool_count stored_bytes(const char* line);
// Drops the blanks before the buffer's first LF (or its 0x1A); everything
// behind them moves, further lines a command keeps there included.
void trim_line_buffer();

}  // namespace jex
