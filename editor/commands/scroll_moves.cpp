#include "editor/commands/scroll_moves.h"

#include "editor/commands/cursor_sync.h"
#include "editor/commands/movement_steps.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"

namespace jex {

void scroll_up(window_info* w) {
    leave_cursor_line(w);
    if (w->cursor_row == w->top_row) {
        if (pool_pos below = next_line(w->line)) {
            w->line = below;
            ++w->line_number;
            request_window_redraw(w);
        }
    } else {
        // The same line one row higher moves all the text up with it.
        --w->cursor_row;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void scroll_down(window_info* w) {
    leave_cursor_line(w);
    if (w->line_number > 1) {
        if (file_start_at_top(w)) {
            // The text cannot move down: the cursor goes up a line instead.
            bool draw = !modes.cursor_sync;
            if (draw) draw_line(w);
            w->line = prev_line(w->line);
            --w->line_number;
            --w->cursor_row;
            if (draw)
                draw_cursor_line(w);
            else
                request_window_redraw(w);
        } else {
            if (w->cursor_row == w->bottom_row) {
                w->line = prev_line(w->line);
                --w->line_number;
            } else {
                ++w->cursor_row;
            }
            request_window_redraw(w);
        }
    }
    sync_cursor(w);
}

void fixed_row_up(window_info* w) {
    leave_cursor_line(w);
    if (!file_start_at_top(w)) {
        // Needs no null check: the test above means line_number is greater than the row index, so
        // a previous line exists.
        w->line = prev_line(w->line);
        --w->line_number;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void fixed_row_down(window_info* w) {
    leave_cursor_line(w);
    if (pool_pos below = next_line(w->line)) {
        w->line = below;
        ++w->line_number;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

}  // namespace jex
