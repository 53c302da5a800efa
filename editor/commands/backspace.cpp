#include "editor/commands/backspace.h"

#include "editor/blocks/block_line_adjustment.h"
#include "editor/commands/join_line.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

namespace {

// Columns backspace goes back: 1, or in indent mode at the first non-blank of
// the line (or on a blank line) back to the indentation of the nearest line
// above that has text and is indented less than the cursor column.
int back_step(const window_info* w) {
    if (!modes.indent_mode) return 1;
    const char* text = state.line_buffer;
    const int col = w->text_col;
    if (leading_blanks(text) != col && is_blank_line(text) != 1) return 1;
    for (pool_pos p = prev_line(w->line); p; p = prev_line(p)) {
        if (is_blank_line(p) == 1) continue;
        const int blanks = static_cast<int>(leading_blanks(p));
        if (blanks < col) return col - blanks;
    }
    return 1;
}

void delete_left(window_info* w) {
    file_info* f = w->file;
    load_cursor_line(w);
    const int len = buffer_length();
    const int g = back_step(w);
    const int from = w->text_col - g;
    if (from < len) buffer_remove(from, (w->text_col < len ? w->text_col : len) - from);
    w->text_col -= g;
    w->screen_col -= g;
    f->modified = 1;
    // The line is drawn before the view may scroll sideways, so that a
    // scroll's request to draw the whole window is what remains.
    f->redraw = redraw_all;
    update_edited_line(w);
    set_cursor_column(w, w->text_col, w->screen_col);
}

void join_with_line_above(window_info* w) {
    file_info* f = w->file;
    pool_pos above = prev_line(w->line);
    if (!above) {
        f->modified = 1;  // as on every backspace, also when nothing changed
        return;
    }
    const long cursor_length = state.line_buffer_active ? buffer_length() : line_length(w->line);
    const long above_length = line_length(above);
    if (cursor_length + 2 + above_length >= state.max_line_length) {
        show_error(error_warning, w->bottom_row, "cannot combine lines");
        return;
    }

    store_back(w, 1);
    above = prev_line(w->line);
    // The line above becomes the cursor line before it is stored, so that
    // windows on the old cursor line count as below it and move with the text.
    w->line = above;
    --w->line_number;
    if (w->cursor_row != w->top_row) --w->cursor_row;
    load_cursor_line(w);
    push_undelete(above);
    state.line_buffer[buffer_length()] = eof_mark;  // its LF goes
    store_back(w, 0);

    --f->line_count;
    adjust_block_lines(w, -1);
    reanchor_windows(w, -1);
    show_line_count(w);
    const int col = static_cast<int>(above_length);
    set_cursor_column(w, col, col - w->first_col);
    f->redraw = redraw_all;
}

}  // namespace

void backspace(window_info* w) {
    if (past_last_line(w)) return;
    if (w->text_col > 0)
        delete_left(w);
    else
        join_with_line_above(w);
}

}  // namespace jex
