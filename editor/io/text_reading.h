// Reading a text file into the pool: CR LF and LF both end a line, the first
// 0x1A ends the text, a missing final LF is added, and the load stops 1024
// bytes short of the given end so that editing has room afterwards.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Bytes a load leaves free before the pool's end.
constexpr pool_count load_reserve = 1024;

// Reads file `name` to `dest`, stopping before end - 1024. *out receives the
// end of the text read. 0 loaded; 1 loaded but cut short ("too big" warning);
// -1 not loaded (message on `row`). On 0 and 1 at least one byte remains free
// before `end` at *out for the file's end-of-file mark. *line_ends (when
// given) receives the number of LF bytes stored.
int load_file_text(const char* name, pool_pos dest, pool_pos end, pool_pos* out, int row, long* line_ends = nullptr);
// load_file_text to text_end, up to pool_end, into load_end, on message_row.
int load_at_text_end(const char* name, long* line_ends = nullptr);
// The warning "file 'NAME'too big" on `row`.
void warn_too_big(const char* name, int row);

}  // namespace jex
