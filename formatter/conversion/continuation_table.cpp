#include "formatter/conversion/continuation_table.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dos/paths.h"

namespace fenk {

namespace {

// The longest encoding of one run: two 64-bit numbers of 7 bits a byte.
constexpr std::size_t longest_run = 20;

plat::unique_fd open_spill_file(const std::string& dir) {
#ifdef O_TMPFILE
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return plat::unique_fd(fd);
#endif
    std::string pattern = plat::join_path(dir, "fenk-table-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int tmp = ::mkostemp(name.data(), O_CLOEXEC);
    if (tmp < 0) return {};
    ::unlink(name.data());
    return plat::unique_fd(tmp);
}

}  // namespace

continuation_table::continuation_table(std::int64_t start)
    : buffer_(new unsigned char[buffer_size]), start_(start), last_closed_(start) {}

void continuation_table::put_number(std::uint64_t value) {
    // Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
    while (value >= 0x80) {
        buffer_[used_++] = static_cast<unsigned char>(value | 0x80);
        value >>= 7;
    }
    buffer_[used_++] = static_cast<unsigned char>(value);
}

bool continuation_table::spill() {
    if (failed_) return false;
    if (!spill_) {
        spill_ = open_spill_file(spill_dir_);
        if (!spill_) {
            failed_ = true;
            return false;
        }
    }
    if (!plat::write_fully(spill_.get(), buffer_.get(), used_)) {
        failed_ = true;
        return false;
    }
    used_ = 0;
    return true;
}

void continuation_table::close_run() {
    if (run_count_ == 0) return;
    // Room for a whole run is made here because put_number checks no bounds.
    if (buffer_size - used_ < longest_run && !spill()) {
        used_ = 0;  // the table is lost; failed() tells
    }
    put_number(static_cast<std::uint64_t>(run_number_) - static_cast<std::uint64_t>(last_closed_));
    put_number(run_count_);
    last_closed_ = run_number_;
    run_count_ = 0;
}

bool continuation_table::start_reading() {
    close_run();
    reading_ = true;
    last_closed_ = start_;
    left_in_run_ = 0;
    read_pos_ = 0;
    if (spill_) {
        // Once part of the table is in the file, the rest must follow, since used_ is then reset
        // and reading starts from the file. A table that never spilled is read straight from the
        // buffer.
        if (used_ > 0 && !spill()) return false;
        if (::lseek(spill_.get(), 0, SEEK_SET) != 0) {
            failed_ = true;
            return false;
        }
        spill_at_end_ = false;
        used_ = 0;
    } else {
        spill_at_end_ = true;
    }
    return !failed_;
}

bool continuation_table::refill() {
    if (spill_at_end_ || failed_) return false;
    // The unread tail moves to the front, so a number cut off at the buffer's end continues with
    // the bytes read next.
    std::memmove(buffer_.get(), buffer_.get() + read_pos_, used_ - read_pos_);
    used_ -= read_pos_;
    read_pos_ = 0;
    while (used_ < buffer_size) {
        ssize_t got = ::read(spill_.get(), buffer_.get() + used_, buffer_size - used_);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failed_ = true;
            return false;
        }
        if (got == 0) {
            spill_at_end_ = true;
            break;
        }
        used_ += static_cast<std::size_t>(got);
    }
    return true;
}

bool continuation_table::get_number(std::uint64_t& value) {
    value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (read_pos_ == used_ && !refill()) return false;
        // refill also succeeds when it meets the end of the file at once and adds nothing.
        if (read_pos_ == used_) return false;
        unsigned char byte = buffer_[read_pos_++];
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if (!(byte & 0x80)) return true;
    }
    failed_ = true;  // not a number this table wrote
    return false;
}

bool continuation_table::load_run() {
    if (!reading_) return false;
    // The result is ignored because fewer than 20 bytes are normal near the end of the table;
    // get_number finds the real end.
    if (used_ - read_pos_ < longest_run) refill();
    std::uint64_t distance = 0, count = 0;
    if (!get_number(distance) || !get_number(count) || count == 0) return false;
    run_number_ = static_cast<std::int64_t>(static_cast<std::uint64_t>(last_closed_) + distance);
    last_closed_ = run_number_;
    left_in_run_ = count;
    return true;
}

}  // namespace fenk
