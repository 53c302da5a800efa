#include "formatter/conversion/text_line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "formatter/conversion/byte_scan.h"

namespace fenk {

text_line_reader::text_line_reader(int fd, source kind)
    : fd_(fd), work_file_(kind == source::work_file), buffer_(new char[buffer_size]) {}

text_line_reader::text_line_reader(int fd, source kind, std::uint64_t offset) : text_line_reader(fd, kind) {
    base_ = offset;
    if (::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) != static_cast<off_t>(offset)) {
        failed_ = true;
        at_end_ = true;
    }
}

std::size_t text_line_reader::find_bar_from(std::size_t from) const {
    if (work_file_) return end_;
    const auto* hit = static_cast<const char*>(std::memchr(buffer_.get() + from, '|', end_ - from));
    return hit ? static_cast<std::size_t>(hit - buffer_.get()) : end_;
}

bool text_line_reader::fill() {
    if (at_end_) return false;
    if (pos_ > 0) {
        std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
        base_ += pos_;
        end_ -= pos_;
        next_bar_ -= pos_;
        pos_ = 0;
    }
    for (;;) {
        ssize_t got = ::read(fd_, buffer_.get() + end_, buffer_size - end_);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failed_ = true;
            at_end_ = true;
            return false;
        }
        if (got == 0) {
            at_end_ = true;
            check_for_lone_cr();
            return true;
        }
        std::size_t old_end = end_;
        auto* eof_mark = static_cast<char*>(std::memchr(buffer_.get() + end_, 0x1A, static_cast<std::size_t>(got)));
        if (eof_mark) {
            end_ = static_cast<std::size_t>(eof_mark - buffer_.get());
            at_end_ = true;
        } else {
            end_ += static_cast<std::size_t>(got);
        }
        // What was "none so far" now has new data to look in.
        if (next_bar_ == old_end) next_bar_ = find_bar_from(old_end);
        check_for_lone_cr();
        return true;
    }
}

void text_line_reader::check_for_lone_cr() {
    if (work_file_) return;
    // A plain count over the whole block, which the compiler turns into
    // vector code: far cheaper than looking for a CR in every line.
    const char* p = buffer_.get() + pos_;
    std::size_t n = end_ - pos_;
    unsigned char lone = 0;
    for (std::size_t i = 0; i + 1 < n; ++i) lone |= (p[i] == '\r') & (p[i + 1] != '\n');
    // A final CR is decided by the byte after it, unless there is none.
    if (at_end_ && n > 0 && p[n - 1] == '\r') lone = 1;
    lone_cr_ = lone != 0;
}

bool text_line_reader::next(line_piece& out) {
    for (;;) {
        if (failed_) return false;
        const char* p = buffer_.get() + pos_;
        std::size_t n = end_ - pos_;
        if (work_file_ || !lone_cr_) {
            // Every CR stands right before an LF.
            if (const auto* lf = static_cast<const char*>(std::memchr(p, '\n', n))) {
                auto limit = static_cast<std::size_t>(lf - p);
                std::size_t size = limit > 0 && p[limit - 1] == '\r' ? limit - 1 : limit;
                hand_out(out, size, true, true, limit + 1);
                return true;
            }
        } else if (std::size_t i = byte_scan::find_cr_or_lf(p, n); i < n) {
            if (p[i] == '\n') {
                hand_out(out, i, true, true, i + 1);
                return true;
            }
            if (i + 1 < n || at_end_) {
                std::size_t end_length = (i + 1 < n && p[i + 1] == '\n') ? 2 : 1;
                hand_out(out, i, true, true, i + end_length);
                return true;
            }
            // A CR at the end of what is buffered: what follows decides.
        }
        if (at_end_) {
            // The data ends inside a line: that is its last piece (empty when
            // the piece before took every byte of it).
            if (n == 0 && !inside_line_) return false;
            hand_out(out, n, true, false, n);
            return true;
        }
        if (pos_ == 0 && end_ == buffer_size) {
            // No line end in a full buffer: hand out a piece, keeping back a
            // final CR until the byte after it is known.
            std::size_t size = p[n - 1] == '\r' ? n - 1 : n;
            hand_out(out, size, false, false, size);
            return true;
        }
        if (!fill() && failed_) return false;
    }
}

}  // namespace fenk
