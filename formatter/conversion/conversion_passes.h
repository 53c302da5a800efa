// The two passes of the conversion. Pass 1 splits the listing into the entry
// lines ("amain.fnk") and the continuation lines ("adesc.fnk"), noting in the
// continuation table which entry line each continuation line belongs to.
// Pass 2 merges them into the output file: header lines dropped, the column
// range deleted from each entry line, its continuation texts appended.
//
// Each pass walks its files mapped into memory, many lines at a time; what
// that cannot take (a listing that is no regular file, lines longer than the
// line reader's buffer, the end of the data) goes through the line reader,
// with the same result.
#pragma once
#include <cstdint>

#include "formatter/conversion/session_defaults.h"

namespace fenk {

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

// What pass 1 writes to and counts.
struct split_context {
    text_file_writer& amain;
    int amain_fd;  // the descriptor behind amain, read back when a long line turns out to be a continuation
    text_file_writer& adesc;
    continuation_table& table;
    conversion_progress& progress;
    std::int64_t counter;       // the entry counter: header_bias at the start
    std::uint64_t entries = 0;  // entry lines so far
};

// Pass 1 over the listing behind `listing_fd`, read from its start.
pass_status split_listing(int listing_fd, split_context& c);

// What pass 2 writes to.
struct merge_context {
    text_file_writer& output;
    continuation_table& table;  // reading from its first slot
    conversion_progress& progress;
    const run_settings& settings;
    std::int64_t counter;  // the entry counter: header_bias at the start
};

// Pass 2 over the work files behind the two descriptors, read from their start.
pass_status merge_work_files(int amain_fd, int adesc_fd, merge_context& c);

// The column deletion of one entry line: the line is kept as data[0, head)
// followed by data[tail, size). `length` is the line's length as read, its
// line end included.
struct kept_columns {
    std::size_t head;
    std::size_t tail;
};
kept_columns delete_columns(const char* data, std::size_t size, std::uint64_t length, const run_settings& settings);

}  // namespace fenk
