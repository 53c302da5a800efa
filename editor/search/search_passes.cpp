#include "editor/search/search_passes.h"

#include <algorithm>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/search/string_scans.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

pool_count last_cursor_col() { return state.max_line_length - 1; }

}  // namespace

pool_pos forward_pass_start(pool_pos line, pool_count len, int col) { return line + forward_pass_column(len, col); }

pool_count forward_pass_column(pool_count len, int col) { return col + 1 <= len ? col + 1 : len; }

pool_pos scan_forward_in_reach(pool_pos start, pool_count start_col, pool_count limit) {
    const pool_pos last = start + limit;  // no window ends behind it
    for (;;) {
        pool_pos found = scan_forward(start, last - start);
        if (!found) return nullptr;
        const void* lf = memrchr(start, line_end, static_cast<std::size_t>(found - start));
        const pool_count col = lf ? found - (static_cast<const char*>(lf) + 1) : start_col + (found - start);
        if (col <= last_cursor_col()) return found;
        state.match_out_of_reach = true;
        // Nothing further on this line is in reach either.
        const auto* end = static_cast<const char*>(std::memchr(found, line_end, static_cast<std::size_t>(last - found + 1)));
        if (!end) return nullptr;
        start = found + (end - found) + 1;
        start_col = 0;
        if (start > last) return nullptr;
    }
}

pool_pos scan_backward_in_reach(pool_pos start, pool_count limit, pool_pos text_start) {
    const pool_pos floor = start - limit;  // no window begins before it
    const pool_count reach = last_cursor_col();
    for (;;) {
        pool_pos found = scan_backward(start, start - floor);
        if (!found) return nullptr;
        pool_count col = 0;
        while (col <= reach && found[-1 - col] != line_end && found[-1 - col] != eof_mark) ++col;
        if (col <= reach) return found;
        state.match_out_of_reach = true;
        // Go on with the windows that begin in reach on this line.
        const auto* lf = static_cast<const char*>(memrchr(text_start, line_end, static_cast<std::size_t>(found - text_start)));
        const pool_pos line = lf ? text_start + (lf - text_start) + 1 : text_start;
        if (line + reach < floor) return nullptr;
        start = line + reach + (state.pattern_length - 1);
    }
}

pool_pos backward_pass_start(pool_pos line, pool_count len, int col) {
    // The window ending here begins one column before the cursor: column 4 with a pattern of 3
    // gives line + 5, covering columns 3 to 5.
    return line + std::min<pool_count>(col + state.pattern_length - 2, len);
}

pool_pos search_forward(const window_info* w) {
    const file_info* f = w->file;
    const pool_count len = line_length(w->line);
    const pool_count c = w->text_col;
    const pool_count n = state.pattern_length;
    const pool_pos start = forward_pass_start(w->line, len, w->text_col);
    // How far past start the second pass may look: its windows end before
    // they would begin at the cursor column.
    const pool_count margin = c + 1 > len ? 0 : c + n <= len ? n - 3 : len - c - 1;

    if (pool_pos found = scan_forward_in_reach(start, forward_pass_column(len, w->text_col), (f->file_end - 1) - start))
        return found;
    state.indicator_shown = true;
    return scan_forward_in_reach(f->text_start, 0, (start - f->text_start) + margin);
}

pool_pos search_backward(const window_info* w) {
    const file_info* f = w->file;
    const pool_count len = line_length(w->line);
    const pool_count c = w->text_col;
    const pool_pos start = backward_pass_start(w->line, len, w->text_col);

    if (pool_pos found = scan_backward_in_reach(start, start - f->text_start, f->text_start)) return found;
    state.indicator_shown = true;
    const pool_pos last = f->file_end - 1;
    const pool_count d = c < len ? c + 1 : len;
    return scan_backward_in_reach(last, last - (w->line + d), f->text_start);
}

}  // namespace jex
