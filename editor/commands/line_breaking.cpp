#include "editor/commands/line_breaking.h"

#include "editor/blocks/block_line_adjustment.h"
#include "editor/command_numbers.h"
#include "editor/commands/pool_line_edits.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

// Indentation of the new line when indent mode sets it: the leading blanks of
// the line above it, or, when that line is blank, of the nearest line above
// with text (of the first line when the walk reaches the top).
int indent_from_above(pool_pos first_part) {
    pool_pos p = first_part;
    while (is_blank_line(p) == 1) {
        pool_pos above = prev_line(p);
        if (!above) break;
        p = above;
    }
    return static_cast<int>(leading_blanks(p));
}

void break_line(window_info* w, int kind) {
    file_info* f = w->file;
    const bool at_cursor = kind != cmd::add_line;
    const bool margins = kind == cmd::wrap || modes.word_wrap;
    const bool had_no_lines = f->line_count == 0;
    const long first_part_number = w->line_number;

    load_cursor_line(w);
    // The pool must take the line end and whatever the line has grown by.
    if (buffer_growth() + 1 > pool_free_bytes()) {
        warn_no_room_for_line(w);
        return;
    }
    const int shown = w->visible;
    w->visible = false;  // the steps in between are not drawn

    if (!at_cursor && line_length(w->line) > state.max_line_length) {
        // The buffer holds only the start of this line: the empty line goes
        // in the pool behind the whole line, whose rest stays where it is.
        store_back(w, 1);
        pool_pos end = w->line + line_length(w->line);
        open_pool_gap(w, end, 1);
        *end = line_end;
    } else {
        const int len = buffer_length();
        const int at = at_cursor && w->text_col < len ? w->text_col : len;
        buffer_insert(at, 1, line_end);
        // The buffer now holds both parts; the first loses its trailing blanks
        // here, also when it came from a line too long for the store to trim.
        if (modes.trim_trailing) trim_line_buffer();
        store_back(w, 1);
    }
    ++f->line_count;
    reanchor_windows(w, 1);
    f->redraw = redraw_others;

    if (had_no_lines || margins || w->cursor_row == w->bottom_row)
        f->redraw = redraw_all;
    else if (kind != cmd::split_line)
        draw_line(w);  // the first part is about to lose the cursor

    if (kind != cmd::add_line) {
        const redraw_request before = f->redraw;
        const int old_col = w->text_col;
        w->line = next_line(w->line);
        if (w->cursor_row != w->bottom_row) ++w->cursor_row;
        ++w->line_number;

        pool_pos first_part = prev_line(w->line);
        int indent = -1;
        if (margins)
            indent = line_length(first_part) == 0 ? modes.paragraph_margin : modes.left_margin;
        else if (modes.indent_mode)
            indent = indent_from_above(first_part);

        if (indent >= 0) {
            load_cursor_line(w);
            const long length = line_length(w->line);
            if (length + indent > longest_line()) indent = static_cast<int>(longest_line() - length);
            if (indent < 0) indent = 0;
            // Indentation never costs text: it takes only the room the pool has.
            if (indent > pool_free_bytes()) indent = static_cast<int>(pool_free_bytes());
            buffer_insert(0, indent, ' ');
            w->text_col = indent;
            store_back(w, 1);
        } else {
            w->text_col = 0;
        }

        if (kind == cmd::split_line) {
            w->line = prev_line(w->line);
            if (w->cursor_row != w->top_row) --w->cursor_row;
            --w->line_number;
            w->text_col = old_col;
        }

        set_cursor_column(w, w->text_col, w->text_col - w->first_col);
        if (before == redraw_all || f->redraw == redraw_current || margins)
            f->redraw = redraw_all;
        else
            f->redraw = before;
    }

    if (f->redraw != redraw_all) redraw_from_cursor(w);
    // The new line lies below the first part: a block that starts below the
    // first part moves down with its text.
    window_info at_first_part = *w;
    at_first_part.line_number = first_part_number;
    adjust_block_lines(&at_first_part, 1);
    show_line_count(w);
    w->visible = shown;
}

}  // namespace

void new_line(window_info* w) { break_line(w, state.command == cmd::wrap ? cmd::wrap : cmd::new_line); }

void add_line(window_info* w) { break_line(w, cmd::add_line); }

void split_line(window_info* w) { break_line(w, cmd::split_line); }

}  // namespace jex
