/*
 * Adjusts the addresses that files and windows hold after text in the pool has grown, shrunk or
 * moved; the text itself is not touched. The two fix functions add a byte delta to what lies
 * behind the change, judged by address and line number, not by list order. reanchor_windows
 * instead walks whole lines to keep line numbers steady, and clamps a window that runs out of
 * file.
 */
#include "editor/text/position_repair.h"

#include "editor/editor_state.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

void clamp_to_start(window_info* v) {
    v->line = v->file->text_start;
    v->line_number = 1;
    v->cursor_row = v->top_row;
}

// The file's last counted line, or its first line when it has none (then the
// end-of-file line, or a partial last line, is line 1).
void clamp_to_end(window_info* v) {
    file_info* f = v->file;
    pool_pos mark = f->file_end - 1;
    pool_pos last = prev_line(mark);
    // A partial last line stands between the last LF and the mark: the last
    // counted line is the one before it.
    if (last && mark[-1] != line_end) last = prev_line(last);
    if (f->line_count > 0 && last) {
        v->line = last;
        v->line_number = f->line_count;
    } else {
        v->line = f->text_start;
        v->line_number = 1;
    }
}

}  // namespace

void fix_file_positions(file_info* f, pool_count delta) {
    pool_pos changed = f->text_start;
    for (file_info* g = state.file_list; g; g = g->next) {
        if (g->text_start == changed) {
            g->file_end += delta;
        } else if (g->text_start > changed) {
            g->text_start += delta;
            g->file_end += delta;
        }
    }
}

// Compares the files' text_start values, so when a whole file is removed this must run before
// fix_file_positions: afterwards the next file starts exactly at f's old start and would no longer
// count as behind it.
void fix_window_positions(const window_info* w, pool_count delta) {
    const file_info* f = w->file;
    for (window_info* v = state.window_list; v; v = v->next) {
        if (v == w) continue;
        if (v->file == f) {
            if (v->line_number > w->line_number) v->line += delta;
        } else if (v->file->text_start > f->text_start) {
            v->line += delta;
        }
    }
}

void reanchor_windows(const window_info* w, long n) {
    file_info* f = w->file;
    for (window_info* v = state.window_list; v; v = v->next) {
        if (v == w || v->file != f) continue;
        bool clamped = false;
        if (v->line >= f->file_end) {
            clamp_to_end(v);
            clamped = true;
        } else if (v->line < f->text_start) {
            clamp_to_start(v);
            clamped = true;
        } else if (v->line_number > w->line_number && n != 0) {
            pool_pos p = n < 0 ? lines_forward(v->line, -n) : lines_back(v->line, n);
            if (n < 0) {
                if (p)
                    v->line = p;
                else {
                    clamp_to_end(v);
                    clamped = true;
                }
            } else {
                if (p)
                    v->line = p;
                else {
                    clamp_to_start(v);
                    clamped = true;
                }
            }
        }
        if (clamped) {
            pull_up_cursor_row(v);
            f->redraw = redraw_others;
        }
    }
}

void pull_up_cursor_row(window_info* w) {
    if (w->cursor_row - w->top_row + 1 > w->line_number)
        w->cursor_row = w->top_row + static_cast<int>(w->line_number) - 1;
}

}  // namespace jex
