#include "editor/search/string_scans.h"

#include "editor/editor_state.h"
#include "editor/search/skip_tables.h"

namespace jex {

pool_pos scan_forward(pool_pos start, pool_count limit) {
    const pool_count n = state.pattern_length;
    if (n <= 0) return nullptr;
    const auto* text = reinterpret_cast<const unsigned char*>(start);
    const std::uint8_t* skip = state.forward_skip;
    // i is the offset of the window's last byte from start.
    pool_count i = n - 1;
    while (i <= limit) {
        pool_count k = skip[text[i]];
        if (k == 0) {
            if (pattern_matches_at(text + i - n + 1)) return start + (i - n + 1);
            k = 1;
        }
        i += k;
    }
    return nullptr;
}

pool_pos scan_backward(pool_pos start, pool_count limit) {
    const pool_count n = state.pattern_length;
    if (n <= 0) return nullptr;
    const auto* text = reinterpret_cast<const unsigned char*>(start);
    const std::int8_t* skip = state.backward_skip;
    // j is the offset of the window's first byte from start (0 or negative).
    pool_count j = 1 - n;
    while (j >= -limit) {
        pool_count k = skip[text[j]];
        if (k == 0) {
            if (pattern_matches_at(text + j)) return start + j;
            k = -1;
        }
        j += k;
    }
    return nullptr;
}

}  // namespace jex
