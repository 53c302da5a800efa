// Finding a line end in a byte range, eight bytes at a time.
#pragma once
#include <cstddef>

#include "platform/util/word_scan.h"

namespace fenk {

namespace byte_scan {

// The index of the first CR or LF in [p, p + n), or n.
inline std::size_t find_cr_or_lf(const char* p, std::size_t n) {
    using namespace plat::words;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        word w = load(p + i);
        // Flags the bytes below 0x0E; the first flag is exact.
        word low = (w - ones * 0x0E) & ~w & highs;
        if (!low) continue;
        for (auto j = static_cast<std::size_t>(first_flagged(low)); j < 8; ++j)
            if (p[i + j] == '\r' || p[i + j] == '\n') return i + j;
    }
    for (; i < n; ++i)
        if (p[i] == '\r' || p[i] == '\n') return i;
    return n;
}

}  // namespace byte_scan

}  // namespace fenk
