#include "editor/search/search_passes.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/search/string_scans.h"
#include "editor/text/line_walking.h"

namespace jex {

pool_pos forward_pass_start(pool_pos line, pool_count len, int col) {
    return col + 1 <= len ? line + col + 1 : line + len;
}

pool_pos backward_pass_start(pool_pos line, pool_count len, int col) {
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

    if (pool_pos found = scan_forward(start, (f->file_end - 1) - start)) return found;
    state.indicator_shown = true;
    return scan_forward(f->text_start, (start - f->text_start) + margin);
}

pool_pos search_backward(const window_info* w) {
    const file_info* f = w->file;
    const pool_count len = line_length(w->line);
    const pool_count c = w->text_col;
    const pool_pos start = backward_pass_start(w->line, len, w->text_col);

    if (pool_pos found = scan_backward(start, start - f->text_start)) return found;
    state.indicator_shown = true;
    const pool_pos last = f->file_end - 1;
    const pool_count d = c < len ? c + 1 : len;
    return scan_backward(last, last - (w->line + d));
}

}  // namespace jex
