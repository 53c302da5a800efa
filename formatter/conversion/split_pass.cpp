#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "formatter/conversion/byte_scan.h"
#include "formatter/conversion/continuation_table.h"
#include "formatter/conversion/conversion_passes.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/text_file_writer.h"
#include "formatter/conversion/text_line_reader.h"

namespace {

// The continuation prefix: 31 blanks and a "|".
constexpr std::size_t prefix_blanks = 31;
constexpr std::size_t prefix_size = prefix_blanks + 1;
constexpr std::uint64_t no_prefix = ~std::uint64_t{0};

// Whether the 31 bytes at p are blanks.
bool all_blanks(const char* p) {
    constexpr std::uint64_t eight = byte_scan::ones * ' ';
    return byte_scan::equals8(p, eight) && byte_scan::equals8(p + 8, eight) && byte_scan::equals8(p + 16, eight) &&
           byte_scan::equals8(p + 23, eight);
}

// Where the continuation prefix first occurs in a line, given its first "|".
std::size_t find_prefix(const char* data, std::size_t size, const char* bar) {
    while (bar) {
        auto i = static_cast<std::size_t>(bar - data);
        if (i >= prefix_blanks && all_blanks(data + i - prefix_blanks)) return i - prefix_blanks;
        bar = static_cast<const char*>(std::memchr(bar + 1, '|', size - i - 1));
    }
    return size;
}

void put_continuation(text_file_writer& adesc, const char* data, std::size_t size) {
    std::size_t at = find_prefix(data, size, static_cast<const char*>(std::memchr(data, '|', size)));
    if (at == size) {
        adesc.put(data, size);
    } else {
        adesc.put(data, at);
        adesc.put(data + at + prefix_size, size - at - prefix_size);
    }
    adesc.put_line_end();
}

// What is learnt of a line that comes in pieces.
struct long_line_scan {
    bool has_bar = false;
    std::uint64_t prefix_at = no_prefix;  // offset of the first continuation prefix
    std::uint64_t size = 0;               // bytes so far
    std::size_t trailing_blanks = 0;      // blanks at the end so far (up to 31)

    void take(const char* data, std::size_t n) {
        if (prefix_at == no_prefix) {
            for (auto* bar = static_cast<const char*>(std::memchr(data, '|', n)); bar;) {
                has_bar = true;
                auto i = static_cast<std::size_t>(bar - data);
                std::size_t before = 0;
                while (before < prefix_blanks && before < i && data[i - 1 - before] == ' ') ++before;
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
        trailing_blanks = tail == n ? std::min(prefix_blanks, trailing_blanks + n) : tail;
        size += n;
    }
};

// Copies bytes [from, from + count) of the written part of amain to adesc.
bool copy_back(int amain_fd, std::uint64_t from, std::uint64_t count, text_file_writer& adesc,
               char* chunk, std::size_t chunk_size) {
    while (count > 0) {
        std::size_t want = count < chunk_size ? static_cast<std::size_t>(count) : chunk_size;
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

pass_status split_listing(text_line_reader& listing, text_file_writer& amain, int amain_fd,
                          text_file_writer& adesc, continuation_table& table,
                          conversion_progress& progress, std::int64_t& counter, std::uint64_t& entries) {
    line_piece piece;
    while (listing.next(piece)) {
        if (piece.last) {
            if (!piece.has_bar) {
                ++counter;
                ++entries;
                progress.reading(counter);
                if (piece.crlf) {
                    amain.put(piece.data, piece.size + 2);  // the line with its CR LF as read
                } else {
                    amain.put(piece.data, piece.size);
                    if (piece.ended) amain.put_line_end();
                }
            } else {
                table.add(counter);
                put_continuation(adesc, piece.data, piece.size);
            }
        } else {
            // A line longer than the reader's buffer: it goes to amain while
            // it is read, and moves over to adesc if a "|" turns up in it.
            std::uint64_t line_start = amain.offset();
            long_line_scan scan;
            for (;;) {
                scan.take(piece.data, piece.size);
                amain.put(piece.data, piece.size);
                if (piece.last) break;
                if (!listing.next(piece)) return pass_status::listing_read_error;
            }
            if (!scan.has_bar) {
                ++counter;
                ++entries;
                progress.reading(counter);
                if (piece.ended) amain.put_line_end();
            } else {
                table.add(counter);
                constexpr std::size_t chunk_size = std::size_t{256} << 10;
                std::unique_ptr<char[]> chunk(new char[chunk_size]);
                if (!amain.flush()) return pass_status::amain_write_error;
                bool copied;
                if (scan.prefix_at == no_prefix) {
                    copied = copy_back(amain_fd, line_start, scan.size, adesc, chunk.get(), chunk_size);
                } else {
                    std::uint64_t after = scan.prefix_at + prefix_size;
                    copied = copy_back(amain_fd, line_start, scan.prefix_at, adesc, chunk.get(), chunk_size) &&
                             copy_back(amain_fd, line_start + after, scan.size - after, adesc, chunk.get(),
                                       chunk_size);
                }
                if (!copied || !amain.truncate_to(line_start)) return pass_status::amain_write_error;
                adesc.put_line_end();
            }
        }
        if (amain.failed()) return pass_status::amain_write_error;
        if (adesc.failed() || table.failed()) return pass_status::adesc_write_error;
    }
    if (listing.failed()) return pass_status::listing_read_error;
    if (!amain.flush()) return pass_status::amain_write_error;
    if (!adesc.flush()) return pass_status::adesc_write_error;
    return pass_status::ok;
}
