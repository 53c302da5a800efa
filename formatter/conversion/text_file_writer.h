// Writing a text file in large blocks; each line end goes out as CR LF. The
// first failure sticks: later writes are dropped and failed() tells. Once a
// file outgrows one block, its blocks are written by a thread of their own
// while the next one fills.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>

namespace fenk {

#endif

class write_behind;

class text_file_writer {
public:
    static constexpr std::size_t buffer_size = std::size_t{512} << 10;

    // The descriptor is not owned. With `truncate_first` the file is cut to
    // no bytes before anything is written to it.
    explicit text_file_writer(int fd, bool truncate_first = false);
    ~text_file_writer();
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
    void put_line_end() {
        if (buffer_size - used_ >= 2) {
            std::memcpy(buffer_.get() + used_, "\r\n", 2);
            used_ += 2;
        } else {
            put_large("\r\n", 2);
        }
    }
    // How far past its end put_overreading() may read data.
    static constexpr std::size_t overread = 64;
    // The same as put() for data that may be read `overread` bytes past its
    // end: short lines are then copied in a few wide moves.
    void put_overreading(const char* data, std::size_t size) {
        if (size <= buffer_size - used_) {
            copy_over(buffer_.get() + used_, data, size);
            used_ += size;
        } else {
            put_large(data, size);
        }
    }

    // Filling the buffer in place: bytes go to cursor() on, up to limit()
    // (a wide move may reach `overread` bytes past it); advance_to() then
    // takes them. make_room() sends what is buffered, for an empty buffer.
    char* cursor() { return buffer_.get() + used_; }
    char* limit() { return buffer_.get() + buffer_size; }
    void advance_to(char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }
    void make_room() { hand_off(); }
    // Copies `size` bytes that may be read `overread` bytes past their end
    // to `to`, with the same reach past the end there. A piece of up to 64
    // bytes is one fixed move, whatever its length.
    [[gnu::always_inline]] static void copy_over(char* to, const char* from, std::size_t size) {
        if (size <= 64) {
            move16(to, from);
            move16(to + 16, from + 16);
            move16(to + 32, from + 32);
            move16(to + 48, from + 48);
            return;
        }
        for (std::size_t i = 0; i < size; i += 16) move16(to + i, from + i);
    }

    // Writes out what is buffered and waits for it; false when this or an
    // earlier write failed.
    bool flush();
    bool failed() const { return failed_; }
    // Bytes put so far (written and buffered).
    std::uint64_t offset() const { return written_ + used_; }
    // Flushes, then cuts the file back to `size` bytes and goes on writing there.
    bool truncate_to(std::uint64_t size);

private:
    // Room past buffer_size for the last wide move of put_overreading.
    static constexpr std::size_t slack = overread;

    [[gnu::always_inline]] static void move16(char* to, const char* from) {
#if defined(__SSE2__)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_loadu_si128(reinterpret_cast<const __m128i*>(from)));
#else
        std::memcpy(to, from, 16);
#endif
    }
    // Blocks in circulation once the writing thread runs.
    static constexpr std::size_t blocks = 4;

    void put_large(const char* data, std::size_t size);
    // The full buffer goes to be written; an empty one takes its place.
    void hand_off();
    void start_thread();

    int fd_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::uint64_t written_ = 0;  // bytes handed off for writing
    bool failed_ = false;
    bool thread_tried_ = false;
    std::unique_ptr<write_behind> behind_;
};

}  // namespace fenk
