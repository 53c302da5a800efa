// Pass 1's line rules, stated once for every way the listing is read
// (mapped and walked through its masks, or through the line reader): an
// entry line is counted and goes to "amain.fnk" as read; a continuation line
// takes the next slot of the continuation table, numbered with the entry
// line before it, and goes to "adesc.fnk" without its continuation prefix.
#pragma once
#include <cstddef>
#include <cstdint>

#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/continuation_text.h"
#include "formatter/conversion/conversion_passes.h"

namespace fenk {

// `lines` entry lines more: the entry counter and the count go up (their
// text goes to amain as read, by the caller, one line or a run at a time).
[[gnu::always_inline]] inline void count_entry_lines(split_context& c, std::uint64_t lines) {
    c.counter += static_cast<std::int64_t>(lines);
    c.entries += lines;
}

// The continuation line data[0, size) (without its line end): its slot in
// the table and its text. `overread`: data may be read
// text_file_writer::overread bytes past its end.
inline void split_continuation_line(split_context& c, const char* data, std::size_t size, bool overread = false) {
    c.table.add(c.counter);
    put_continuation(c.adesc, data, size, overread);
}

}  // namespace fenk
