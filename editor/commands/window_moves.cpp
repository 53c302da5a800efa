/*
 * Moves the cursor among the window's rows, or shifts the view around an unchanged cursor line.
 * Moves to another line change line, line_number and cursor_row by the same amount, which keeps
 * the view still. They store the edited line first and draw the old line before leaving it.
 */
#include "editor/commands/window_moves.h"

#include "editor/commands/cursor_sync.h"
#include "editor/commands/movement_steps.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

namespace {

// Rows 2 to 24 give 2 + 23 / 2 = 13; with an even number of rows the lower middle one is taken.
int middle_row(const window_info* w) { return w->top_row + (w->bottom_row + 1 - w->top_row) / 2; }

}  // namespace

void top_of_window(window_info* w) {
    leave_cursor_line(w);
    draw_line(w);
    while (w->cursor_row > w->top_row) {
        pool_pos above = prev_line(w->line);
        if (!above) break;
        w->line = above;
        --w->line_number;
        --w->cursor_row;
    }
    draw_cursor_line(w);
    sync_cursor(w);
}

void bottom_of_window(window_info* w) {
    leave_cursor_line(w);
    draw_line(w);
    while (w->cursor_row < w->bottom_row) {
        pool_pos below = next_line(w->line);
        if (!below) break;
        w->line = below;
        ++w->line_number;
        ++w->cursor_row;
    }
    draw_cursor_line(w);
    sync_cursor(w);
}

void center_cursor(window_info* w) {
    leave_cursor_line(w);
    const int i = middle_row(w) - w->cursor_row;
    // Going down is refused when the target would be past the last complete line; the cursor then
    // stays where it is.
    if (i > 0 && w->line_number + i <= w->file->line_count) {
        draw_line(w);
        w->cursor_row += i;
        w->line_number += i;
        w->line = lines_forward(w->line, i);
        draw_cursor_line(w);
    } else if (i < 0) {
        draw_line(w);
        w->cursor_row += i;
        w->line_number += i;
        w->line = lines_back(w->line, -i);
        draw_cursor_line(w);
    }
    sync_cursor(w);
}

void center_window(window_info* w) {
    // The cursor line stays the same here, so it is not stored back.
    const int i = middle_row(w) - w->cursor_row;
    if (i != 0) {
        w->cursor_row += i;
        // The file's first line never moves below the top row.
        pull_up_cursor_row(w);
        request_window_redraw(w);
    }
    sync_cursor(w);
}

}  // namespace jex
