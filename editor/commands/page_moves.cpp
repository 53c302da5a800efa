/*
 * Shifts the window over the file by changing line and line_number while cursor_row mostly stays
 * put. Each command stores the edited line before walking the pool and ends with sync_cursor. Near
 * the file's ends the distance is cut short, or the cursor row gives way.
 */
#include "editor/commands/page_moves.h"

#include "editor/commands/cursor_sync.h"
#include "editor/commands/movement_steps.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"

namespace jex {

void page_up(window_info* w) {
    leave_cursor_line(w);
    if (!file_start_at_top(w)) {
        const long r = row_index(w);
        const int page = page_distance(w);
        if (w->line_number - r < page) {
            // Less than a page above the window: its first row shows line 1.
            w->line = lines_back(w->line, w->line_number - r);
            w->line_number = r;
        } else {
            w->line = lines_back(w->line, page);
            w->line_number -= page;
        }
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void page_down(window_info* w) {
    leave_cursor_line(w);
    const int page = page_distance(w);
    pool_pos reached = w->line;
    int steps = 0;
    while (steps < page) {
        pool_pos p = next_line(reached);
        if (!p) break;
        reached = p;
        ++steps;
    }
    // Nothing moves when the end-of-file line is already in the window.
    if ((w->cursor_row - w->top_row) + steps >= page) {
        w->line = reached;
        w->line_number += steps;
        // A short walk lifts the cursor: 10 rows below the top, 15 steps of a 20-line page change
        // the row by -5, and the text still moves 20 lines.
        w->cursor_row += steps - page;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void top_of_file(window_info* w) {
    leave_cursor_line(w);
    if (!file_start_at_top(w)) {
        const long r = row_index(w);
        w->line = lines_forward(w->file->text_start, r - 1);
        w->line_number = r;
        redraw_window(w);
    }
    sync_cursor(w);
}

void end_of_file(window_info* w) {
    leave_cursor_line(w);
    const long below = w->bottom_row - w->cursor_row;
    const long bottom_line = w->line_number + below;
    if (w->file->line_count > bottom_line) {
        w->line = lines_back(eof_line_start(w->file), below);
        w->line_number = w->file->line_count + 1 - below;
        redraw_window(w);
    }
    sync_cursor(w);
}

}  // namespace jex
