// The continuation table: for each continuation line of a listing, in order,
// the number of the entry line it belongs to. The numbers never decrease, so
// the table is kept as runs (number, count), each a pair of variable-length
// numbers, the number as its distance from the one before. The runs are kept
// in a small buffer that moves out to an unlinked temporary file in the
// work files' directory when it fills, so memory stays the same however long
// the listing is.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/util/unique_fd.h"

namespace fenk {

class continuation_table {
public:
    static constexpr std::size_t buffer_size = std::size_t{64} << 10;

    // `start` is the entry counter's start value; no number is below it.
    explicit continuation_table(std::int64_t start);
    continuation_table(const continuation_table&) = delete;
    continuation_table& operator=(const continuation_table&) = delete;

    // Where the temporary file goes (the current directory unless told).
    void spill_into(const std::string& dir) { spill_dir_ = dir; }
    // Records the next continuation line's entry number.
    void add(std::int64_t entry_number) {
        if (run_count_ > 0 && entry_number == run_number_) {
            ++run_count_;
            return;
        }
        close_run();
        run_number_ = entry_number;
        run_count_ = 1;
    }
    // Ends the recording and goes back to the table's first slot.
    bool start_reading();
    // The entry number in the slot at the table index; false after the last
    // slot (or when the table could not be read back).
    bool peek(std::int64_t& entry_number) {
        if (left_in_run_ == 0 && !load_run()) return false;
        entry_number = run_number_;
        return true;
    }
    // Moves the table index to the next slot.
    void advance() {
        if (left_in_run_ > 0) --left_in_run_;
    }
    // The slots from the table index on that hold the same entry number:
    // their number and count. The index moves past them. False after the
    // last slot.
    bool take_run(std::int64_t& entry_number, std::uint64_t& count) {
        if (left_in_run_ == 0 && !load_run()) return false;
        entry_number = run_number_;
        count = left_in_run_;
        left_in_run_ = 0;
        return true;
    }
    // A write to or a read from the temporary file failed.
    bool failed() const { return failed_; }

private:
    void close_run();
    void put_number(std::uint64_t value);
    bool spill();
    bool load_run();
    bool get_number(std::uint64_t& value);
    bool refill();

    std::unique_ptr<unsigned char[]> buffer_;
    std::size_t used_ = 0;  // writing: bytes buffered; reading: end of the data
    std::size_t read_pos_ = 0;
    plat::unique_fd spill_;
    std::string spill_dir_ = ".";
    bool spill_at_end_ = false;  // reading: the temporary file is exhausted
    std::int64_t start_;
    std::int64_t last_closed_;  // number of the run written last
    std::int64_t run_number_ = 0;
    std::uint64_t run_count_ = 0;
    std::uint64_t left_in_run_ = 0;
    bool reading_ = false;
    bool failed_ = false;
};

}  // namespace fenk
