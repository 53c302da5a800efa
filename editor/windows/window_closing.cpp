#include "editor/windows/window_closing.h"

#include "editor/editor_state.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/position_repair.h"
#include "editor/text/record_links.h"
#include "editor/text/text_pool.h"
#include "editor/text/undo_history.h"
#include "editor/windows/window_records.h"

namespace jex {

namespace {

void unlink_window(window_info* w) {
    unlink_record(w, state.window_list);
    if (!state.window_list) state.quit_requested = true;
}

window_info* last_window() {
    window_info* last = state.window_list;
    while (last && last->next) last = last->next;
    return last;
}

struct replacement {
    window_info* window = nullptr;
    int top_row = 0;
    int bottom_row = 0;
};

// The window that takes the rows top..bottom of a closed window, and the rows
// it gets: a hidden window that had the same rows, any hidden window, the
// window above (growing down), the window below (growing up), or the first
// window on the whole screen.
replacement choose_replacement(int top, int bottom) {
    for (window_info* s = last_window(); s; s = s->prev)
        if (!s->visible && s->top_row == top) return {s, top, bottom};
    for (window_info* s = last_window(); s; s = s->prev)
        if (!s->visible) return {s, top, bottom};
    // Every window left is visible here.
    if (window_info* s = window_above(top)) return {s, s->top_row, bottom};
    if (window_info* s = window_below(bottom)) return {s, top, s->bottom_row};
    return {state.window_list, 1, state.message_row};
}

void take_rows(const replacement& r) {
    window_info* s = r.window;
    s->visible = true;
    s->cursor_row = s->cursor_row - s->top_row + r.top_row;
    if (s->cursor_row > r.bottom_row) s->cursor_row = r.top_row;
    s->top_row = r.top_row;
    s->bottom_row = r.bottom_row;
    set_page_lines(s);
    draw_window_header(s);
    state.current_window = s;
}

// Removes file f, which has no window left, from the list and its text from
// the pool; `closed` is its last window (already unlinked).
void discard_file(file_info* f, const window_info* closed) {
    if (state.block_file == f) {
        state.block_marked = false;
        state.block_file = nullptr;
    }
    for (file_info* g = state.file_list; g; g = g->next)
        if (g->file_number > f->file_number) --g->file_number;

    // The text of the files behind moves down over this one; the windows on
    // them first (they are found by their file lying behind f), then the files.
    const pool_count size = f->file_end - f->text_start;
    forget_changes();
    move_text(f->text_start, f->file_end, state.text_end - f->file_end);
    state.text_end -= size;
    state.load_end = state.text_end;
    fix_window_positions(closed, -size);
    fix_file_positions(f, -size);
    release_free_space();  // the pages the text took go back to the system

    if (state.current_file == f) state.current_file = f->prev ? f->prev : f->next;
    release_file_record(f);
    if (state.file_list) {
        show_file_count();
        show_free_memory();
    }
}

void lower_next_letter(file_info* f) {
    int highest = 'a';
    for (const window_info* s = state.window_list; s; s = s->next)
        if (s->file == f && s->letter > highest) highest = s->letter;
    if (highest < f->next_window_letter - 1) f->next_window_letter = highest + 1;
}

}  // namespace

void close_window(window_info* w) {
    store_line_buffer(w->line, w, 1);
    file_info* f = w->file;
    const int top = w->top_row;
    const int bottom = w->bottom_row;

    unlink_window(w);
    for (window_info* s = state.window_list; s;) {
        window_info* next = s->next;
        if (s->file == f && !s->visible) {
            unlink_window(s);
            --f->window_count;
            delete s;
            --state.window_count;
        }
        s = next;
    }

    replacement r;
    if (!state.quit_requested) {
        r = choose_replacement(top, bottom);
        take_rows(r);
    }

    bool discarded = false;
    if (--f->window_count == 0) {
        discard_file(f, w);
        discarded = true;
    }
    delete w;
    --state.window_count;

    if (state.quit_requested) {
        state.current_window = nullptr;
        return;
    }
    state.current_file = r.window->file;
    r.window->file->redraw |= redraw_current;
    show_window_count();
    if (discarded) {
        for (const window_info* s = state.window_list; s; s = s->next)
            if (s->visible) show_file_number(s);
    } else {
        lower_next_letter(f);
    }
}

}  // namespace jex
