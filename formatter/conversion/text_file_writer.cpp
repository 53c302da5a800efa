/*
 * Collects bytes in a buffer and sends it out when full, through a write_behind thread that gives
 * an empty buffer in return, or directly when no thread could be started. A file that never fills
 * a block is written by flush() alone, without a thread unless the constructor started one to
 * truncate.
 */
#include "formatter/conversion/text_file_writer.h"

#include <sys/types.h>
#include <unistd.h>

#include <system_error>

#include "formatter/conversion/write_behind.h"
#include "platform/util/unique_fd.h"

namespace fenk {

text_file_writer::text_file_writer(int fd, bool truncate_first) : fd_(fd), buffer_(new char[buffer_size + slack]) {
    if (truncate_first) {
        // Cutting a large file takes a while: it is done while the first
        // blocks fill.
        start_thread();
        if (behind_)
            behind_->queue_truncation();
        else if (::ftruncate(fd_, 0) != 0)
            failed_ = true;
    }
}

// Bytes still in buffer_ are not written here, so flush() has to come first.
text_file_writer::~text_file_writer() = default;

void text_file_writer::start_thread() {
    thread_tried_ = true;
    try {
        behind_ = std::make_unique<write_behind>(fd_, buffer_size + slack, blocks);
    } catch (const std::system_error&) {
        behind_.reset();  // no thread to be had: the blocks are written here
    }
}

void text_file_writer::hand_off() {
    std::size_t n = used_;
    used_ = 0;
    // Counted even after a failure, so offset() goes on as if the bytes had been written.
    written_ += n;
    if (failed_ || n == 0) return;
    if (!behind_ && !thread_tried_) start_thread();
    if (!behind_) {
        if (!plat::write_fully(fd_, buffer_.get(), n)) failed_ = true;
        return;
    }
    behind_->queue(std::move(buffer_), n);
    buffer_ = behind_->take_buffer();
    if (behind_->failed()) failed_ = true;
}

bool text_file_writer::flush() {
    if (behind_) {
        hand_off();
        if (!behind_->drain()) failed_ = true;
    } else if (used_ > 0) {
        std::size_t n = used_;
        used_ = 0;
        written_ += n;
        if (!failed_ && !plat::write_fully(fd_, buffer_.get(), n)) failed_ = true;
    }
    return !failed_;
}

void text_file_writer::put_large(const char* data, std::size_t size) {
    // Fill the buffer, send it, and go on with what is left.
    while (size > 0) {
        // With 524000 bytes buffered, 1000 more go in as 288, a hand-off, then 712. If the buffer
        // is already exactly full, the first round copies nothing and just hands it off.
        std::size_t room = buffer_size - used_;
        std::size_t n = size < room ? size : room;
        std::memcpy(buffer_.get() + used_, data, n);
        used_ += n;
        data += n;
        size -= n;
        if (used_ == buffer_size) hand_off();
    }
}

bool text_file_writer::truncate_to(std::uint64_t size) {
    // This leaves the buffer empty and the thread idle, so no late block lands past the cut.
    if (!flush()) return false;
    auto off = static_cast<off_t>(size);
    // ftruncate() does not move the file position; without lseek() the next write would leave a
    // gap of zeros.
    if (::ftruncate(fd_, off) != 0 || ::lseek(fd_, off, SEEK_SET) != off) {
        failed_ = true;
        return false;
    }
    written_ = size;
    return true;
}

}  // namespace fenk
