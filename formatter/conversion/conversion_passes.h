// The two passes of the conversion. Pass 1 splits the listing into the entry
// lines ("amain.fnk") and the continuation lines ("adesc.fnk"), noting in the
// continuation table which entry line each continuation line belongs to.
// Pass 2 merges them into the output file: header lines dropped, the column
// range deleted from each entry line, its continuation texts appended.
#pragma once
#include <cstdint>

#include "formatter/conversion/session_defaults.h"

class continuation_table;
class conversion_progress;
class text_file_writer;
class text_line_reader;

enum class pass_status {
    ok,
    listing_read_error,
    amain_write_error,
    adesc_write_error,
    amain_read_error,
    adesc_read_error,
    output_write_error,
};

// Pass 1. `counter` starts at header_bias and ends at the last entry line's
// number; `entries` counts the entry lines. `amain_fd` is the descriptor
// behind `amain`, read back when a long line turns out to be a continuation.
pass_status split_listing(text_line_reader& listing, text_file_writer& amain, int amain_fd,
                          text_file_writer& adesc, continuation_table& table,
                          conversion_progress& progress, std::int64_t& counter, std::uint64_t& entries);

// Pass 2, with the table reading from its first slot.
pass_status merge_work_files(text_line_reader& amain, text_line_reader& adesc, text_file_writer& output,
                             continuation_table& table, conversion_progress& progress,
                             const run_settings& settings);

// The column deletion of one entry line: the line is kept as data[0, head)
// followed by data[tail, size). `length` is the line's length as read, its
// line end included.
struct kept_columns {
    std::size_t head;
    std::size_t tail;
};
kept_columns delete_columns(const char* data, std::size_t size, std::uint64_t length,
                            const run_settings& settings);
