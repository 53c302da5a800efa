/*
 * Keeps the text in two parts with free bytes between them, so an edit at the gap need not move
 * everything behind it. The gap is opened first, moved and widened between edits, and closed last.
 * state.text_end is read here but not changed; the caller keeps it up to date.
 */
#include "editor/search/text_gap.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/text/text_pool.h"

namespace jex {

text_gap open_gap(pool_pos pos, pool_count size) {
    size = std::clamp<pool_count>(size, 0, state.pool_end - state.text_end);
    move_text(pos + size, pos, state.text_end - pos);
    return text_gap{pos, pos + size, state.text_end + size};
}

pool_pos close_gap(text_gap& g) {
    const pool_count upper = g.high_end - g.high_start;
    move_text(g.low_end, g.high_start, upper);
    g.high_start = g.low_end;
    g.high_end = g.low_end + upper;
    return g.high_end;
}

void move_gap_to(text_gap& g, pool_pos pos) {
    if (pos < g.low_end) {
        const pool_count k = g.low_end - pos;
        // The gap keeps its width: with low_end 100, high_start 120 and pos 90, ten bytes move to
        // 110 and the gap becomes 90 to 110.
        move_text(g.high_start - k, pos, k);
        g.high_start -= k;
        g.low_end = pos;
    } else if (pos > g.low_end) {
        const pool_count k = pos - g.low_end;
        move_text(g.low_end, g.high_start, k);
        g.high_start += k;
        g.low_end = pos;
    }
}

bool widen_gap(text_gap& g, pool_count need) {
    const pool_count gap = gap_size(g);
    if (gap >= need) return true;
    const pool_count room = state.pool_end - g.high_end;
    if (gap + room < need) return false;
    // Doubling keeps the number of times the upper part moves small.
    const pool_count extra = std::min(room, std::max(need - gap, 2 * gap + (pool_count{1} << 16)));
    // room covers at least need - gap here, so capping extra still leaves the gap wide enough.
    move_text(g.high_start + extra, g.high_start, g.high_end - g.high_start);
    g.high_start += extra;
    g.high_end += extra;
    return true;
}

}  // namespace jex
