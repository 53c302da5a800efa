#include "formatter/conversion/column_deletion.h"

#include <string.h>

#include "platform/util/word_scan.h"

namespace fenk {

std::size_t first_occurrence(const char* data, std::size_t start, std::size_t count) {
    const char* range = data + start;
    if (start > 64) {
        // A linear search for wide settings.
        const void* hit = memmem(data, start + count, range, count);
        return static_cast<std::size_t>(static_cast<const char*>(hit) - data);
    }
    if (count >= 8) {
        // Every position is tried (no early exit), so the loop runs in vector
        // code; the first candidate whose first 8 bytes match is then checked.
        const std::uint64_t head = plat::words::load(range);
        std::uint64_t candidates = 0;
        for (std::size_t at = 0; at < start; ++at)
            candidates |= std::uint64_t{plat::words::load(data + at) == head} << at;
        while (candidates) {
            auto at = static_cast<std::size_t>(std::countr_zero(candidates));
            if (std::memcmp(data + at + 8, range + 8, count - 8) == 0) return at;
            candidates &= candidates - 1;
        }
    } else {
        for (std::size_t at = 0; at < start; ++at)
            if (std::memcmp(data + at, range, count) == 0) return at;
    }
    return start;
}

kept_columns delete_columns(const char* data, std::size_t size, std::uint64_t length, const run_settings& settings) {
    return kept_parts(column_range(settings), data, size, length, false);
}

}  // namespace fenk
