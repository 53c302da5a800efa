#include <bit>
#include <cstring>

#include "formatter/conversion/byte_scan.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_line_reader.h"

// A line that comes in pieces has its whole column range in the first piece.
static_assert(text_line_reader::buffer_size - 1 > 2 * 65535);

namespace {

// The first occurrence of the `count` bytes at `start` within data[0, start + count).
std::size_t first_occurrence(const char* data, std::size_t start, std::size_t count) {
    const char* range = data + start;
    if (start > 64) {
        // A linear search for wide settings.
        const void* hit = memmem(data, start + count, range, count);
        return static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    }
    if (count >= 8) {
        // Every position is tried (no early exit), so the loop runs in vector
        // code; the first candidate whose first 8 bytes match is then checked.
        const std::uint64_t head = byte_scan::load8(range);
        std::uint64_t candidates = 0;
        for (std::size_t at = 0; at < start; ++at)
            candidates |= std::uint64_t{byte_scan::load8(data + at) == head} << at;
        while (candidates) {
            auto at = static_cast<std::size_t>(std::countr_zero(candidates));
            if (std::memcmp(data + at + 8, range + 8, count - 8) == 0) return at;
            candidates &= candidates - 1;
        }
    } else {
        for (std::size_t at = 0; at < start; ++at)
            if (std::memcmp(data + at, range, count) == 0) return at;
    }
    return start;
}

// Writes the rest of a line that came in pieces; false when it could not be read.
bool put_rest_of_line(text_line_reader& in, line_piece& piece, text_file_writer& output, bool keep) {
    while (!piece.last) {
        if (!in.next(piece)) return false;
        if (keep) output.put(piece.data, piece.size);
    }
    return true;
}

}  // namespace

kept_columns delete_columns(const char* data, std::size_t size, std::uint64_t length,
                            const run_settings& settings) {
    // The settings are compared as unsigned 16-bit numbers, so negative ones
    // delete nothing; the range may reach the last character before the line
    // end but not beyond it.
    std::uint64_t start = static_cast<std::uint16_t>(settings.Delete_Start);
    std::uint64_t count = static_cast<std::uint16_t>(settings.Delete_Count);
    if (settings.No_Delete || count == 0 || count >= length || start >= length - count) return {size, size};
    std::size_t at = first_occurrence(data, static_cast<std::size_t>(start), static_cast<std::size_t>(count));
    return {at, at + static_cast<std::size_t>(count)};
}

pass_status merge_work_files(text_line_reader& amain, text_line_reader& adesc, text_file_writer& output,
                             continuation_table& table, conversion_progress& progress,
                             const run_settings& settings) {
    std::int64_t counter = settings.header_bias;
    std::int64_t owner = 0;
    line_piece piece;

    // Continuation lines that stood before the first entry line belong to
    // no entry line: they are dropped.
    while (table.peek(owner) && owner == counter) {
        if (!adesc.skip_rest_of_line()) return pass_status::adesc_read_error;
        table.advance();
    }

    while (amain.next(piece)) {
        ++counter;
        progress.merging(counter);
        bool keep = counter > 0;
        // A line in pieces is longer than any column range, and its first
        // piece holds the whole range.
        std::uint64_t length = piece.last ? piece.size + (piece.ended ? 1 : 0) : ~std::uint64_t{0};
        kept_columns kept = delete_columns(piece.data, piece.size, length, settings);
        if (counter > 1) output.put_line_end();
        if (keep) {
            output.put(piece.data, kept.head);
            output.put(piece.data + kept.tail, piece.size - kept.tail);
        }
        if (!put_rest_of_line(amain, piece, output, keep)) return pass_status::amain_read_error;

        while (table.peek(owner) && owner == counter) {
            line_piece text;
            if (!adesc.next(text)) return pass_status::adesc_read_error;
            if (keep) output.put(text.data, text.size);
            if (!put_rest_of_line(adesc, text, output, keep)) return pass_status::adesc_read_error;
            table.advance();
        }
        if (output.failed()) return pass_status::output_write_error;
    }
    if (amain.failed()) return pass_status::amain_read_error;
    if (table.failed()) return pass_status::adesc_read_error;
    if (!output.flush()) return pass_status::output_write_error;
    return pass_status::ok;
}
