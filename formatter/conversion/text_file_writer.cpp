#include "formatter/conversion/text_file_writer.h"

#include <sys/types.h>
#include <unistd.h>

#include "platform/unique_fd.h"

text_file_writer::text_file_writer(int fd) : fd_(fd), buffer_(new char[buffer_size]) {}

bool text_file_writer::write_out(const char* data, std::size_t size) {
    if (failed_) return false;
    if (!plat::write_fully(fd_, data, size)) {
        failed_ = true;
        return false;
    }
    written_ += size;
    return true;
}

bool text_file_writer::flush() {
    if (used_ > 0) {
        std::size_t n = used_;
        used_ = 0;
        write_out(buffer_.get(), n);
    }
    return !failed_;
}

void text_file_writer::put_large(const char* data, std::size_t size) {
    // Top up the buffer, write it, and send what is left of a large block
    // straight through.
    std::size_t room = buffer_size - used_;
    std::memcpy(buffer_.get() + used_, data, room);
    used_ = buffer_size;
    data += room;
    size -= room;
    flush();
    if (size >= buffer_size) {
        write_out(data, size);
    } else {
        std::memcpy(buffer_.get(), data, size);
        used_ = size;
    }
}

bool text_file_writer::truncate_to(std::uint64_t size) {
    if (!flush()) return false;
    auto off = static_cast<off_t>(size);
    if (::ftruncate(fd_, off) != 0 || ::lseek(fd_, off, SEEK_SET) != off) {
        failed_ = true;
        return false;
    }
    written_ = size;
    return true;
}
