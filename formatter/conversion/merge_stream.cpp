#include "formatter/conversion/column_deletion.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_progress.h"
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
    std::int64_t owner = 0;

    // Continuation lines that stood before the first entry line belong to
    // no entry line: they are dropped.
    while (c.table.peek(owner) && owner == c.counter) {
        if (!adesc.skip_rest_of_line()) return pass_status::adesc_read_error;
        c.table.advance();
    }

    line_piece piece;
    for (;;) {
        if (!amain.next(piece)) break;
        ++c.counter;
        c.progress.merging(c.counter);
        bool keep = c.counter > 0;
        if (c.counter > 1) c.output.put_line_end();
        if (!put_line(amain, piece, c.output, keep, &c.settings)) return pass_status::amain_read_error;

        while (c.table.peek(owner) && owner == c.counter) {
            line_piece text;
            if (!adesc.next(text) || !put_line(adesc, text, c.output, keep, nullptr))
                return pass_status::adesc_read_error;
            c.table.advance();
        }
        if (c.output.failed()) return pass_status::output_write_error;
    }
    if (amain.failed()) return pass_status::amain_read_error;
    return pass_status::ok;
}

}  // namespace fenk
