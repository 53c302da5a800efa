#include "formatter/conversion/column_deletion.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/merge_rules.h"
#include "formatter/conversion/stream_passes.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_line_reader.h"

namespace fenk {

// A line that comes in pieces has its whole column range in the first piece.
static_assert(text_line_reader::buffer_size - 1 > 2 * 65535);

namespace {

// Writes the rest of a line that came in pieces; false when it could not be read.
bool put_rest_of_line(text_line_reader& in, line_piece& piece, text_file_writer& output, bool keep) {
    while (!piece.last) {
        if (!in.next(piece)) return false;
        if (keep) output.put(piece.data, piece.size);
    }
    return true;
}

// Puts (when `keep`) the line whose first piece is `piece`, its column range
// deleted when `columns` is given; false when its rest could not be read.
bool put_line(text_line_reader& in, line_piece& piece, text_file_writer& output, bool keep,
              const run_settings* columns) {
    if (keep && columns) {
        // A line in pieces is longer than any column range, and its first
        // piece holds the whole range.
        std::uint64_t length = piece.last ? piece.size + (piece.ended ? 1 : 0) : ~std::uint64_t{0};
        kept_columns kept = delete_columns(piece.data, piece.size, length, *columns);
        output.put(piece.data, kept.head);
        output.put(piece.data + kept.tail, piece.size - kept.tail);
    } else if (keep) {
        output.put(piece.data, piece.size);
    }
    return put_rest_of_line(in, piece, output, keep);
}

}  // namespace

bool put_work_file_line(int fd, std::uint64_t& offset, text_file_writer& output, bool keep,
                        const run_settings* columns) {
    text_line_reader in(fd, text_line_reader::source::work_file, offset);
    line_piece piece;
    bool done = in.next(piece) && put_line(in, piece, output, keep, columns);
    offset = in.offset();
    return done;
}

pass_status merge_lines(text_line_reader& amain, text_line_reader& adesc, merge_context& c) {
    text_run run;
    auto text = [&](bool keep) {
        line_piece t;
        return adesc.next(t) && put_line(adesc, t, c.output, keep, nullptr);
    };
    pass_status status = drop_leading_texts(c.table, run, c.counter, text);
    if (status != pass_status::ok) return status;

    line_piece piece;
    while (amain.next(piece)) {
        status = merge_entry_line(
            c.counter, c.table, run, [&](std::int64_t counter) { c.progress.merging(counter); },
            [&] { c.output.put_line_end(); },
            [&](bool keep) { return put_line(amain, piece, c.output, keep, &c.settings); }, text);
        if (status != pass_status::ok) return status;
        if (c.output.failed()) return pass_status::output_write_error;
    }
    if (amain.failed()) return pass_status::amain_read_error;
    return pass_status::ok;
}

}  // namespace fenk
