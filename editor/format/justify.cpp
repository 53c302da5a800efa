#include "editor/format/justify.h"

#include <algorithm>

#include "editor/editor_state.h"
#include "editor/format/line_columns.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

// Loads the cursor line; the column of its first and of its last
// non-blank, or false when there is nothing to align.
bool load_text_span(window_info* w, int& first, int& last) {
    if (on_eof_line(w)) return false;
    load_cursor_line(w);
    first = first_text_col(state.line_buffer, 0);
    last = last_text_col(state.line_buffer);
    return first >= 0;
}

void changed(window_info* w) {
    w->file->modified = 1;
    w->file->redraw = redraw_all;
    update_edited_line(w);
}

// d blanks in front of the line, unless the line would grow too long or the
// pool has no room for them. The line as it was goes on the undelete stack
// first, taken from `saved`.
void add_blanks(window_info* w, int d, const char* saved) {
    if (buffer_length() + 2 + d > state.max_line_length) {
        show_error(error_warning, w->bottom_row, "line would be too long.");
        return;
    }
    if (buffer_growth() + d > pool_free_bytes()) {
        show_error(error_warning, w->bottom_row, "not enough memory to format");
        return;
    }
    push_undelete(saved);
    buffer_insert(0, d, ' ');
    changed(w);
}

// Up to `count` of the line's leading blanks go; the line is saved first.
void remove_blanks(window_info* w, int count) {
    push_undelete(state.line_buffer);
    buffer_remove(0, std::min(count, static_cast<int>(leading_blanks(state.line_buffer))));
    changed(w);
}

}  // namespace

void left_justify(window_info* w) {
    int t = 0, e = 0;
    if (!load_text_span(w, t, e)) return;
    const int lm = modes.left_margin;
    if (t < lm) {
        add_blanks(w, lm - t, w->line);
    } else if (t > lm) {
        // Only blanks go: the line is not saved.
        buffer_remove(lm, t - lm);
        changed(w);
    }
}

void right_justify(window_info* w) {
    int b = 0, e = 0;
    if (!load_text_span(w, b, e)) return;
    const int rm = modes.right_margin;
    if (e < rm)
        add_blanks(w, rm - e, state.line_buffer);
    else if (e > rm)
        remove_blanks(w, e - rm);
}

void center_justify(window_info* w) {
    int b = 0, e = 0;
    if (!load_text_span(w, b, e)) return;
    const int mid = (modes.left_margin + modes.right_margin) / 2;
    // A single character in column 0 counts as centred on column 1.
    const int centre = e == 0 ? 1 : (b + e) / 2;
    if (centre < mid)
        add_blanks(w, mid - centre, state.line_buffer);
    else if (centre > mid)
        remove_blanks(w, centre - mid);
}

}  // namespace jex
