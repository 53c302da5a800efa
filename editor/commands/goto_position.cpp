/*
 * A byte position is turned into a line start and a column, and the lines between the cursor line
 * and the target are counted to update the row and line number. If the target row would fall
 * outside the window, the row is kept and the window redrawn around it. The column is set last,
 * after any centring.
 */
#include "editor/commands/goto_position.h"

#include "editor/command_numbers.h"
#include "editor/commands/movement_steps.h"
#include "editor/commands/window_moves.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

namespace {

// The repeat and replace commands whose finds centre a line that lands on
// the window's edge after a scroll: F5, F6 and the two replaces.
bool centres_after_scroll(int command) {
    return command == cmd::repeat_find_forward || command == cmd::repeat_find_backward ||
           command == cmd::replace_forward || command == cmd::replace_backward;
}

// Reads the byte before pos, so one must exist. An LF counts as part of the line it ends.
pool_pos start_of_line_holding(pool_pos pos) {
    if (pos[-1] == line_end || pos[-1] == eof_mark) return pos;
    return prev_line(pos);
}

}  // namespace

void goto_position(window_info* w, pool_pos pos) {
    const pool_pos target = start_of_line_holding(pos);
    const int col = static_cast<int>(pos - target);
    long d = 0;
    if (target > w->line) {
        // The walk stops only on an exact match, so target has to be a line start in the same
        // text. With the cursor on row 10 and the bottom row 20, d = 5 moves it to row 15, while d
        // = 15 leaves it on row 10.
        for (pool_pos p = w->line; p != target; p = next_line(p)) ++d;
        if (w->cursor_row + d <= w->bottom_row)
            w->cursor_row += static_cast<int>(d);
        else
            request_window_redraw(w);  // the target line takes the cursor's row
        w->line_number += d;
    } else if (target < w->line) {
        for (pool_pos p = w->line; p != target; p = prev_line(p)) ++d;
        if (w->cursor_row - d >= w->top_row)
            w->cursor_row -= static_cast<int>(d);
        else
            request_window_redraw(w);
        w->line_number -= d;
        pull_up_cursor_row(w);
    }
    w->line = target;

    const bool on_edge = w->cursor_row == w->top_row || w->cursor_row == w->bottom_row;
    if ((w->file->redraw & redraw_current) && on_edge && centres_after_scroll(state.command)) {
        const int command = state.command;
        // center_window runs under its own command number; the caller's is put back afterwards, as
        // later code still tests state.command.
        state.command = cmd::center_window;
        center_window(w);
        state.command = command;
    }
    set_cursor_column(w, col, col);
}

}  // namespace jex
