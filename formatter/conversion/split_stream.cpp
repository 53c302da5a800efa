#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/continuation_text.h"
#include "formatter/conversion/split_rules.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/stream_passes.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_line_reader.h"

namespace fenk {

namespace {

// All ones means "none found", since offset 0 is a valid place for a prefix.
constexpr std::uint64_t no_prefix = ~std::uint64_t{0};

// What is learnt of a line that comes in pieces.
struct long_line_scan {
    bool has_bar = false;
    std::uint64_t prefix_at = no_prefix;  // offset of the first continuation prefix
    std::uint64_t size = 0;               // bytes so far
    std::size_t trailing_blanks = 0;      // blanks at the end so far (up to 31)

    // Pieces must come in order, each once, as size and trailing_blanks carry over from one to the
    // next. A bar with too few blanks before it sets has_bar only, and the search goes on.
    void take(const char* data, std::size_t n) {
        if (prefix_at == no_prefix) {
            for (auto* bar = static_cast<const char*>(std::memchr(data, '|', n)); bar;) {
                has_bar = true;
                auto i = static_cast<std::size_t>(bar - data);
                std::size_t before = 0;
                while (before < prefix_blanks && before < i && data[i - 1 - before] == ' ') ++before;
                // The blanks reach back to the start of this piece, so those ending the previous
                // data count too. With 31 needed, 20 at the end of one piece and 11 before the bar
                // in the next are enough, and prefix_at becomes size - 20, inside the earlier
                // piece.
                if (before == i) before += trailing_blanks;
                if (before >= prefix_blanks) {
                    prefix_at = size + i - prefix_blanks;
                    break;
                }
                bar = static_cast<const char*>(std::memchr(bar + 1, '|', n - i - 1));
            }
        }
        std::size_t tail = 0;
        while (tail < prefix_blanks && tail < n && data[n - 1 - tail] == ' ') ++tail;
        // A piece of nothing but blanks, or an empty one, extends the run instead of starting it
        // anew.
        trailing_blanks = tail == n ? std::min(prefix_blanks, trailing_blanks + n) : tail;
        size += n;
    }
};

// Copies bytes [from, from + count) of the written part of amain to adesc.
bool copy_back(int amain_fd, std::uint64_t from, std::uint64_t count, text_file_writer& adesc, char* chunk,
               std::size_t chunk_size) {
    while (count > 0) {
        std::size_t want = count < chunk_size ? static_cast<std::size_t>(count) : chunk_size;
        // pread() leaves the file position alone, so amain's writer still goes on at its own end.
        // It sees only what has reached the file, hence the flush() before the copy; 0 bytes here
        // means the range is not all there.
        ssize_t got = ::pread(amain_fd, chunk, want, static_cast<off_t>(from));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        adesc.put(chunk, static_cast<std::size_t>(got));
        from += static_cast<std::uint64_t>(got);
        count -= static_cast<std::uint64_t>(got);
    }
    return true;
}

}  // namespace

pass_status split_lines(text_line_reader& listing, split_context& c, bool one_line) {
    line_piece piece;
    while (listing.next(piece)) {
        if (piece.last) {
            if (!piece.has_bar) {
                count_entry_lines(c, 1);
                c.progress.reading(c.counter);
                if (piece.crlf) {
                    c.amain.put(piece.data, piece.size + 2);  // the line with its CR LF as read
                } else {
                    c.amain.put(piece.data, piece.size);
                    if (piece.ended) c.amain.put_line_end();
                }
            } else {
                split_continuation_line(c, piece.data, piece.size);
            }
        } else {
            // A line longer than the reader's buffer: it goes to amain while
            // it is read, and moves over to adesc if a "|" turns up in it.
            std::uint64_t line_start = c.amain.offset();
            long_line_scan scan;
            for (;;) {
                scan.take(piece.data, piece.size);
                c.amain.put(piece.data, piece.size);
                if (piece.last) break;
                if (!listing.next(piece)) return pass_status::listing_read_error;
            }
            if (!scan.has_bar) {
                count_entry_lines(c, 1);
                c.progress.reading(c.counter);
                if (piece.ended) c.amain.put_line_end();
            } else {
                c.table.add(c.counter);
                constexpr std::size_t chunk_size = std::size_t{256} << 10;
                std::unique_ptr<char[]> chunk(new char[chunk_size]);
                if (!c.amain.flush()) return pass_status::amain_write_error;
                bool copied;
                if (scan.prefix_at == no_prefix) {
                    copied = copy_back(c.amain_fd, line_start, scan.size, c.adesc, chunk.get(), chunk_size);
                } else {
                    std::uint64_t after = scan.prefix_at + prefix_size;
                    copied =
                        copy_back(c.amain_fd, line_start, scan.prefix_at, c.adesc, chunk.get(), chunk_size) &&
                        copy_back(c.amain_fd, line_start + after, scan.size - after, c.adesc, chunk.get(), chunk_size);
                }
                if (!copied || !c.amain.truncate_to(line_start)) return pass_status::amain_write_error;
                c.adesc.put_line_end();
            }
        }
        if (c.amain.failed()) return pass_status::amain_write_error;
        if (c.adesc.failed() || c.table.failed()) return pass_status::adesc_write_error;
        if (one_line) break;
    }
    if (listing.failed()) return pass_status::listing_read_error;
    return pass_status::ok;
}

}  // namespace fenk
