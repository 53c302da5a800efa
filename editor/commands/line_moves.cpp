/*
 * Moves the cursor to the neighbouring line, changing line, line_number and cursor_row together.
 * The edited line is stored back first because the walk reads the pool, and sync_cursor comes
 * last. At the window's edge the row stays and the window is redrawn; elsewhere the old and new
 * lines are drawn.
 */
#include "editor/commands/line_moves.h"

#include "editor/commands/cursor_sync.h"
#include "editor/commands/movement_steps.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

void cursor_up(window_info* w) {
    leave_cursor_line(w);
    if (pool_pos above = prev_line(w->line)) {
        bool scroll = w->cursor_row == w->top_row;
        if (scroll)
            request_window_redraw(w);
        else
            draw_line(w);
        // The old line has to be drawn before this, while w still points at it.
        w->line = above;
        --w->line_number;
        if (!scroll) {
            --w->cursor_row;
            draw_cursor_line(w);
        }
    }
    sync_cursor(w);
}

void cursor_down(window_info* w) {
    leave_cursor_line(w);
    bool scroll = w->cursor_row == w->bottom_row;
    if (scroll)
        request_window_redraw(w);
    else
        draw_line(w);
    if (pool_pos below = next_line(w->line)) {
        w->line = below;
        ++w->line_number;
        if (!scroll) {
            ++w->cursor_row;
            draw_cursor_line(w);
        }
    } else if (w->cursor_row > w->top_row) {
        // On the end-of-file line: each further press lifts it one row.
        --w->cursor_row;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void next_line_start(window_info* w) {
    set_cursor_column(w, 0, w->screen_col);
    cursor_down(w);
}

void next_line_indent(window_info* w) {
    cursor_down(w);
    // w is already on the new line here, so its own indentation sets the column.
    set_cursor_column(w, first_text_column(cursor_line_text(w)), w->screen_col);
}

}  // namespace jex
