// Reading a text file into the pool: CR LF and LF both end a line, the first
// 0x1A ends the text, a missing final LF is added, and the load stops 1024
// bytes short of the given end so that editing has room afterwards.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Bytes a load leaves free before the pool's end.
constexpr pool_count load_reserve = 1024;

// What a load found besides the text.
struct read_facts {
    long line_ends = 0;       // LF bytes stored (an LF added at the end included)
    long crlf_line_ends = 0;  // of the file's own line ends, those that were CR LF
    long lf_line_ends = 0;    // and those that were a lone LF
    // The byte (counted from 0) of a 0x1A that ended the text while other
    // bytes than 0x1A followed it; -1 when none did.
    long long text_after_eof_at = -1;
    disk_stamp stamp;  // the file read
};

// Reads file `name` to `dest`, stopping before end - 1024. *out receives the
// end of the text read. 0 loaded; 1 loaded but cut short ("too big" warning);
// -1 not loaded (message on `row`). On 0 and 1 at least one byte remains free
// before `end` at *out for the file's end-of-file mark. *facts (when given)
// receives what else the load found. Text after a 0x1A is not loaded; a
// warning on `row` says where it begins.
int load_file_text(const char* name, pool_pos dest, pool_pos end, pool_pos* out, int row, read_facts* facts = nullptr);
// load_file_text to text_end, up to pool_end, into load_end, on message_row.
int load_at_text_end(const char* name, read_facts* facts = nullptr);
// The warning "file 'NAME'too big" on `row`.
void warn_too_big(const char* name, int row);

}  // namespace jex
