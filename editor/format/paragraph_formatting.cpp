#include "editor/format/paragraph_formatting.h"

#include <algorithm>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/format/line_columns.h"
#include "editor/format/reflow.h"
#include "editor/format/wrap_line.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/lifted_text.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/termination.h"

namespace jex {

namespace {

void step_down(window_info* v) {
    v->line = next_line(v->line);
    ++v->line_number;
    if (v->cursor_row < v->bottom_row) ++v->cursor_row;
}

// Whether the line after v's is blank or missing: the paragraph ends with v's.
bool last_of_paragraph(const window_info* v) {
    pool_pos n = next_line(v->line);
    return !n || is_blank_line(n) == 1;
}

// What formatting one line left to do.
enum class line_done { next_line, paragraph_end, no_room };

// The line at v indented to `margin`: blanks added or taken away in front.
// Nothing changes when the pool has no room for the blanks added.
bool indent_to(window_info* v, int margin) {
    load_cursor_line(v);
    const int t = first_text_col(state.line_buffer, 0);
    if (t < margin) {
        const int d = std::min(margin - t, longest_line() - buffer_length());
        if (buffer_growth() + d > pool_free_bytes()) {
            store_back(v, 1);
            return false;
        }
        buffer_insert(0, d, ' ');
    } else if (t > margin) {
        buffer_remove(margin, t - margin);
    }
    store_back(v, 1);
    return true;
}

// Formats the line at v and moves v on to the line to format next. Every
// step that would make the text grow first makes sure the pool takes it: a
// step that does not fit ends the formatting before it changes anything.
line_done format_one_line(window_info* v, int margin, bool& long_line_left) {
    // A line the line buffer cannot hold whole is left as it is.
    if (line_length(v->line) > longest_line()) {
        long_line_left = true;
        if (last_of_paragraph(v)) return line_done::paragraph_end;
        step_down(v);
        return line_done::next_line;
    }
    if (!indent_to(v, margin)) return line_done::no_room;

    const int rm = modes.right_margin;
    bool ended = false;
    load_cursor_line(v);
    while (buffer_length() < rm + 1) {
        if (last_of_paragraph(v)) {
            ended = true;
            break;
        }
        const pull_up pulled = pull_up_next_line(v);
        if (pulled == pull_up::no_room) {
            store_back(v, 1);
            return line_done::no_room;
        }
        if (pulled == pull_up::refused) break;  // the lines together would be too long
        load_cursor_line(v);
    }

    if (buffer_length() <= rm + 1) {
        store_back(v, 1);
        if (ended || last_of_paragraph(v)) return line_done::paragraph_end;
        step_down(v);
        return line_done::next_line;
    }
    // Too long: broken where word wrap breaks a line typed up to the margin.
    // The break needs room for a line end (its indentation takes only what
    // the pool has left).
    if (buffer_growth() + 1 > pool_free_bytes()) {
        store_back(v, 1);
        return line_done::no_room;
    }
    v->text_col = rm;
    state.key = static_cast<unsigned char>(state.line_buffer[rm]);
    const long before = v->line_number;
    wrap_line(v);
    if (state.line_buffer_active) store_back(v, 1);  // no break point: the line stays long
    if (v->line_number == before) step_down(v);
    return line_done::next_line;
}

// A paragraph of many lines in front of much text: each line stored would
// move all of it. The text behind it waits at the pool's top while the lines
// are formatted. Each line broken or joined walks every window on the file
// to the line now at its number, so the lifted text starts behind the lines
// those numbers can reach: behind the blank line that ends the paragraph and
// as many lines again as the highest window's number (and one byte more,
// which the last look at a line reads).
constexpr pool_count lift_behind_bytes = 1 << 20;
constexpr long lift_from_lines = 3;

lifted_text lift_text_behind(const window_info* v) {
    long lines = 0;
    pool_pos p = v->line;
    for (; p && *p != eof_mark && is_blank_line(p) == 0; p = next_line(p)) ++lines;
    if (lines < lift_from_lines || !p || *p == eof_mark) return {};
    long highest = 0;
    for (const window_info* o = state.window_list; o; o = o->next)
        if (o->file == v->file) highest = std::max(highest, o->line_number);
    pool_pos after = lines_forward(p, highest + 1);
    if (!after || after >= state.text_end || state.text_end - (after + 1) < lift_behind_bytes) return {};
    return lift_to_pool_top(after + 1);
}

void format_lines(window_info* w, bool whole_paragraph) {
    store_back(w, 1);
    if (on_eof_line(w) || is_blank_line(w->line) == 1) return;
    const bool saved_wrap = modes.word_wrap;
    modes.word_wrap = true;

    window_info v = *w;
    int margin = modes.paragraph_margin;
    if (whole_paragraph) {
        for (pool_pos above = prev_line(v.line); above && is_blank_line(above) == 0; above = prev_line(v.line)) {
            v.line = above;
            --v.line_number;
            if (v.cursor_row > v.top_row) --v.cursor_row;
        }
    } else {
        pool_pos above = prev_line(v.line);
        if (above && is_blank_line(above) == 0) margin = modes.left_margin;
    }

    state.command = cmd::wrap;
    file_info* f = w->file;
    const int was_modified = f->modified;
    const unsigned long stores_before = changed_line_stores();
    bool long_line_left = false;
    const lifted_text lifted = lift_text_behind(&v);
    line_done done = line_done::next_line;
    // Told to end, the formatting stops after a whole line; the program
    // ends at its next wait for a key.
    while (done == line_done::next_line && !on_eof_line(&v) && is_blank_line(v.line) == 0 &&
           !plat::termination_pending()) {
        done = format_one_line(&v, margin, long_line_left);
        margin = modes.left_margin;
    }
    put_back(lifted);
    modes.word_wrap = saved_wrap;
    // Storing a line marks the file changed even when it stayed as it was.
    if (changed_line_stores() == stores_before) f->modified = was_modified;
    f->redraw = redraw_all;
    if (done == line_done::no_room) {
        redraw_window(w);
        show_error(error_warning, w->bottom_row, "not enough memory to format");
    } else if (long_line_left) {
        redraw_window(w);
        show_error(error_warning, w->bottom_row, "a line too long to format was left as it is");
    }
}

}  // namespace

void format_paragraph(window_info* w) { format_lines(w, true); }

void format_text(window_info* w) { format_lines(w, false); }

}  // namespace jex
