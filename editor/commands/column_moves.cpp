/*
 * The one-column moves change text_col together with either screen_col or first_col, so that
 * text_col stays first_col + screen_col, and ask for a window redraw when first_col is the one
 * that moved. Longer jumps hand their result to set_cursor_column. Each command ends in
 * sync_cursor, which may run it again in other windows.
 */
#include "editor/commands/column_moves.h"

#include "editor/commands/cursor_sync.h"
#include "editor/commands/movement_steps.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

// The step of a pan: a fixed number of columns, whatever the screen's width.
constexpr int pan_columns = 80;

int last_text_col() { return state.max_line_length - 1; }
int last_screen_col() { return state.screen_width - 1; }

// Leaves the sync to its callers: view_left uses this step too, and a sync here would replay its
// command twice.
void move_left(window_info* w) {
    if (w->screen_col > 0) {
        --w->screen_col;
        --w->text_col;
    } else if (w->text_col > 0) {
        --w->text_col;
        --w->first_col;
        request_window_redraw(w);
    }
}

}  // namespace

void cursor_right(window_info* w) {
    if (w->text_col < last_text_col()) {
        ++w->text_col;
        if (w->screen_col < last_screen_col()) {
            ++w->screen_col;
        } else {
            ++w->first_col;
            request_window_redraw(w);
        }
    }
    sync_cursor(w);
}

void cursor_left(window_info* w) {
    move_left(w);
    sync_cursor(w);
}

void view_right(window_info* w) {
    if (w->text_col < last_text_col()) {
        ++w->first_col;
        ++w->text_col;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void view_left(window_info* w) {
    if (w->first_col == 0) {
        move_left(w);
    } else {
        --w->first_col;
        --w->text_col;
        request_window_redraw(w);
    }
    sync_cursor(w);
}

void end_of_line(window_info* w) {
    int length = static_cast<int>(line_length_upto(cursor_line_text(w), state.max_line_length));
    // The screen column passed may lie off the screen: length 10 with first_col 40 gives -30.
    set_cursor_column(w, length, length - w->first_col);
    sync_cursor(w);
}

void home(window_info* w) {
    int c = first_text_column(cursor_line_text(w));
    if (w->text_col == c) c = 0;
    set_cursor_column(w, c, w->screen_col);
    sync_cursor(w);
}

void pan_right(window_info* w) {
    int t = w->text_col + pan_columns;
    // With max_line_length 1000, a pan from column 950 would reach 1030, so the cursor stops at
    // 999 and first_col is not moved here.
    if (t >= state.max_line_length) {
        w->text_col = last_text_col();
    } else {
        w->text_col = t;
        w->first_col += pan_columns;
        request_window_redraw(w);
    }
    set_cursor_column(w, w->text_col, w->screen_col);
    sync_cursor(w);
}

void pan_left(window_info* w) {
    // From text_col 100 and first_col 50 this gives 20 and 0. With text_col 60 and first_col 10
    // the cursor keeps its column and only the view goes back to 0.
    if (w->text_col - pan_columns >= 0) {
        w->text_col -= pan_columns;
        w->first_col = w->first_col > pan_columns ? w->first_col - pan_columns : 0;
        request_window_redraw(w);
    } else if (w->first_col != 0) {
        w->first_col = 0;
        request_window_redraw(w);
    }
    set_cursor_column(w, w->text_col, w->screen_col);
    sync_cursor(w);
}

}  // namespace jex
