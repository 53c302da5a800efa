#include "editor/screen/screen_drawing.h"

#include <climits>

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/window_order.h"

namespace jex {

namespace {

constexpr int eol_symbol = 0x11;
constexpr std::uint8_t below_text_attr = plat::attr(plat::light_grey, plat::black);

// The screen columns of a line that are block cells: lo <= c <= hi.
struct block_cells {
    // The default range is empty, with lo above hi, so contains is false for every column until a
    // block sets the limits.
    long lo = LONG_MAX;
    long hi = LONG_MIN;
    bool contains(long c) const { return lo <= c && c <= hi; }
};

// Turns text columns into screen columns by taking off first_col. Results may lie off screen,
// since they are only compared: columns 10 to 20 with first_col 15 become -5 to 5, which lights
// cells 0 to 5.
block_cells block_cells_of(const window_info* w) {
    const file_info* f = w->file;
    block_cells cells;
    long n = w->line_number;
    if (f->block_kind == no_block || n < f->block_begin_line || n > f->block_end_line) return cells;
    bool first = n == f->block_begin_line;
    bool last = n == f->block_end_line;
    long begin = static_cast<long>(f->block_begin_col) - w->first_col;
    long end = static_cast<long>(f->block_end_col) - w->first_col;
    if (f->block_kind == box_block || (f->block_kind == stream_block && first && last)) {
        cells.lo = begin;
        cells.hi = end;
    } else if (f->block_kind == stream_block && first) {
        cells.lo = begin;
        cells.hi = LONG_MAX;
    } else if (f->block_kind == stream_block && last) {
        cells.lo = LONG_MIN;
        cells.hi = end;
    } else {
        cells.lo = LONG_MIN;
        cells.hi = LONG_MAX;
    }
    return cells;
}

void draw_line_in(const window_info* w, std::uint8_t text_attr) {
    if (w->line_number > w->file->line_count || !w->line) return;
    const char* src = cursor_line_text(w);

    const int width = state.screen_width;
    const int first = w->first_col > 0 ? w->first_col : 0;
    const int limit = first + width + 1;
    int length = static_cast<int>(line_length_upto(src, limit));
    bool ends_in_lf = length < limit && src[length] == line_end;
    bool symbol_allowed = length >= first;
    int skip = length < first ? length : first;
    const char* p = src + skip;
    int chars = length - skip;

    block_cells block = block_cells_of(w);
    auto attr_at = [&](int col) { return block.contains(col) ? state.block_colour : text_attr; };

    plat::text_screen& s = plat::screen();
    const int row = w->cursor_row;
    if (row < 0 || row >= plat::screen_row_count()) return;
    int col = 0;
    for (; col < width && col < chars; ++col) s.cells[row][col] = {static_cast<std::uint8_t>(p[col]), attr_at(col)};
    if (col < width && ends_in_lf && symbol_allowed && col == chars && modes.show_eol) {
        s.cells[row][col] = {eol_symbol, attr_at(col)};
        ++col;
    }
    for (; col < width; ++col) s.cells[row][col] = {' ', attr_at(col)};
    plat::mark_screen_changed();
}

void clear_row(int row) { plat::fill_cells(row, 0, state.screen_width, ' ', below_text_attr); }

// Draws rows from `row` to w's bottom_row, starting with the line at `from`
// (whose number is `number`); w's own cursor row is left for its cursor line.
void draw_rows(const window_info* w, pool_pos from, long number, int row) {
    window_info copy = *w;
    copy.line = from;
    copy.line_number = number;
    // Once the lines run out, the remaining rows are cleared. The cursor row is skipped for text,
    // so callers must follow with draw_cursor_line, which itself does nothing on the end-of-file
    // line.
    for (; row <= w->bottom_row; ++row) {
        if (!copy.line) {
            clear_row(row);
            continue;
        }
        copy.cursor_row = row;
        if (copy.line_number > w->file->line_count)
            draw_eof_line(row);
        else if (row != w->cursor_row)
            draw_line(&copy);
        copy.line = next_line(copy.line);
        ++copy.line_number;
    }
}

}  // namespace

void draw_line(const window_info* w) { draw_line_in(w, state.text_colour); }

void draw_cursor_line(const window_info* w) { draw_line_in(w, state.cursor_line_colour); }

void draw_eof_line(int row) {
    plat::fill_cells(row, 0, state.screen_width, ' ', state.eof_colour);
    put_text(modes.eof_line_text, row, 0, state.eof_colour);
}

void redraw_window(const window_info* w) {
    pool_pos top = w->line;
    long number = w->line_number;
    int row = w->cursor_row;
    while (row > w->top_row) {
        pool_pos p = prev_line(top);
        if (!p) break;
        top = p;
        --number;
        --row;
    }
    for (int r = w->top_row; r < row; ++r) clear_row(r);
    draw_rows(w, top, number, row);
    show_modified_mark(w);
    draw_cursor_line(w);
}

void redraw_from_cursor(const window_info* w) {
    draw_rows(w, w->line, w->line_number, w->cursor_row);
    draw_cursor_line(w);
}

void redraw_if_visible(const window_info* w) {
    if (!w->visible) return;
    redraw_window(w);
    draw_window_header(w);
}

void redraw_screen(window_info* w) {
    clear_screen();
    if (w) {
        redraw_if_visible(w);
        visit_outward(w, redraw_if_visible);
        w->file->redraw = redraw_none;
    }
    draw_status_line();
}

void update_edited_line(const window_info* w) {
    file_info* f = w->file;
    if ((f->redraw == redraw_current || f->redraw == redraw_all) && w->visible) draw_cursor_line(w);
    // The flag redraw_current limits the update to w; the other values send it on to the other
    // windows that show the same file.
    if (f->redraw != redraw_current) {
        visit_outward(w, [w](const window_info* v) {
            const window_info* e = w;
            if (!v->visible || v->file != e->file) return;
            if (v->line_number == e->line_number) {
                draw_cursor_line(v);
                return;
            }
            long top = v->line_number - (v->cursor_row - v->top_row);
            long bottom = top + (v->bottom_row - v->top_row);
            if (e->line_number < top || e->line_number > bottom) return;
            // The edited line is on screen in v: it is e's line, on its own row.
            window_info copy = *v;
            copy.line = e->line;
            copy.line_number = e->line_number;
            copy.cursor_row = v->cursor_row + static_cast<int>(e->line_number - v->line_number);
            draw_line(&copy);
        });
    }
    f->redraw = redraw_none;
}

// Here t is the wanted text column, s the wanted screen column and b the first column shown. The
// steps aim at s + b == t with s from 0 to m, and their order matters because each works on the
// values left by the one before.
void set_cursor_column(window_info* w, int t, int s) {
    const int m = state.screen_width - 1;
    int b = w->first_col;
    const int old_first = b;
    bool changed = false;
    if (s > m) {
        // An s past the screen is read as a text column. With m 79 and t and s both 100, b 50
        // gives s 50 without scrolling, while b 0 gives s 79 and b 21.
        s -= b;
        if (s > m) {
            s = m;
            b = t - s;
            changed = true;
        }
    }
    if (s < 0) {
        // A step off the left edge scrolls by that amount: b 10 and s -1 become b 9 and s 0.
        if (b >= -s) b += s;
        s = 0;
        changed = true;
    }
    // The target lies left of the view, so column 0 is tried as the first column: t 20 with b 30
    // gives s 20 and b 0.
    if (t < b) {
        s = t;
        b = 0;
        if (s > m) {
            b = t - m;
            s = t - b;
        }
        changed = true;
    }
    // If the two requests disagree, t wins and s is worked out again, scrolling only if s would
    // pass m.
    if (s + b != t) {
        if (b < 0) b = t;
        s = t - b;
        if (s > m) {
            b = t - m;
            s = t - b;
        }
        changed = true;
    }
    if (t < 0) {
        s = b = t = 0;
        changed = true;
    }
    if (t >= state.max_line_length) {
        t = state.max_line_length - 1;
        b = t - s;
    }
    // A changed first column always needs the window drawn again.
    if (changed || b != old_first) {
        file_info* f = w->file;
        // The flag is widened, not replaced, so a redraw already owed to other windows is kept.
        if (f->redraw == redraw_none)
            f->redraw = redraw_current;
        else if (f->redraw == redraw_others)
            f->redraw = redraw_all;
    }
    w->first_col = b;
    w->screen_col = s;
    w->text_col = t;
}

}  // namespace jex
