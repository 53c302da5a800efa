// The passes one line at a time through the line reader: for a listing that
// is not mapped, for lines longer than the reader's buffer (they come in
// pieces) and for the end of a listing's data.
#pragma once
#include <cstdint>

#include "formatter/conversion/conversion_passes.h"

namespace fenk {

class text_file_writer;
class text_line_reader;

// Splits the lines the reader hands out: all that are left, or only the next
// one when `one_line`. The work files are not flushed at the end.
pass_status split_lines(text_line_reader& listing, split_context& c, bool one_line);

// Merges the two work files, read from their start.
pass_status merge_lines(text_line_reader& amain, text_line_reader& adesc, merge_context& c);

// Puts the line of a work file that starts at `offset` to `output` (unless
// `keep` is false), without its line end, and moves `offset` past it. With
// `columns` the line loses its column range first. False when no line could
// be read there.
bool put_work_file_line(int fd, std::uint64_t& offset, text_file_writer& output, bool keep,
                        const run_settings* columns);

}  // namespace fenk
