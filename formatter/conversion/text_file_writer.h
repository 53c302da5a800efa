// Writing a text file in large blocks; each line end goes out as CR LF. The
// first failure sticks: later writes are dropped and failed() tells.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

class text_file_writer {
public:
    static constexpr std::size_t buffer_size = std::size_t{256} << 10;

    explicit text_file_writer(int fd);  // the descriptor is not owned
    text_file_writer(const text_file_writer&) = delete;
    text_file_writer& operator=(const text_file_writer&) = delete;

    void put(const char* data, std::size_t size) {
        if (size <= buffer_size - used_) {
            std::memcpy(buffer_.get() + used_, data, size);
            used_ += size;
        } else {
            put_large(data, size);
        }
    }
    void put_line_end() { put("\r\n", 2); }

    // Writes out what is buffered; false when this or an earlier write failed.
    bool flush();
    bool failed() const { return failed_; }
    // Bytes put so far (written and buffered).
    std::uint64_t offset() const { return written_ + used_; }
    // Flushes, then cuts the file back to `size` bytes and goes on writing there.
    bool truncate_to(std::uint64_t size);

private:
    void put_large(const char* data, std::size_t size);
    bool write_out(const char* data, std::size_t size);

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;
    bool failed_ = false;
};
