// A file mapped into memory for one pass over it, front to back. The pages
// behind the reader are let go as it moves on, so memory stays small however
// large the file is. If someone else cuts the file short while it is mapped,
// the vanished part reads as zeros instead of ending FENK with a bus error,
// and cut_short() tells.
#pragma once
#include <cstddef>
#include <cstdint>

namespace fenk {

class mapped_file {
public:
    // Pages are let go in steps of `release_step` bytes: fewer steps cost
    // less time, smaller ones less memory.
    explicit mapped_file(std::uint64_t release_step) : release_step_(release_step) {}
    ~mapped_file();
    mapped_file(const mapped_file&) = delete;
    mapped_file& operator=(const mapped_file&) = delete;

    // Maps the file behind `fd` at the size it has now (an empty file maps
    // to no bytes). False when that cannot be done (not a regular file, or no
    // mapping to be had): the caller reads the file instead.
    bool map(int fd);
    const char* data() const { return data_; }
    std::uint64_t size() const { return size_; }
    // data()[0, readable()) may be read: the file and the rest of its last
    // page, so a block of 64 bytes that starts inside the file, at a multiple
    // of 64, can always be read whole.
    std::uint64_t readable() const { return readable_; }

    // Nothing before `offset` will be read again (if it is, it is mapped
    // back in): lets go of those pages once a step of them has gathered.
    void release_before(std::uint64_t offset) {
        if (offset >= released_ + release_step_) release(offset);
    }
    // Whether part of the file vanished while it was mapped.
    bool cut_short() const;

private:
    void release(std::uint64_t offset);
    void unmap();

    std::uint64_t release_step_;
    char* data_ = nullptr;
    std::uint64_t size_ = 0;
    std::uint64_t readable_ = 0;
    std::uint64_t mapped_ = 0;    // bytes mapped (whole pages)
    std::uint64_t released_ = 0;  // pages before this offset are let go
    int slot_ = -1;               // where the bus error handler knows this mapping
};

}  // namespace fenk
