#include "editor/windows/window_records.h"

#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/text/cut_short_files.h"
#include "editor/text/record_allocation.h"
#include "editor/text/record_links.h"
#include "editor/text/text_pool.h"

namespace jex {

void set_page_lines(window_info* w) {
    // Rows 1 to 24 with an overlap of 2 give 22 lines; the minimum of 1 keeps paging moving in a
    // very low window.
    int lines = w->bottom_row - w->top_row - state.page_overlap + 1;
    w->page_lines = lines < 1 ? 1 : lines;
}

int new_window_record(int header_row, int bottom_row, file_info* f) {
    window_info* w = new_record<window_info>();
    if (!w) {
        show_error(error_warning, state.message_row, "out of memory for window");
        return -1;
    }
    w->file = f;
    w->top_row = header_row + 1;
    w->cursor_row = header_row + 1;
    w->bottom_row = bottom_row;
    set_page_lines(w);
    // With no current window (an empty list, or a list without one, which is
    // never expected) the new window goes first.
    link_record_after(w, state.current_window, state.window_list);
    ++f->window_count;
    ++state.window_count;
    f->redraw |= redraw_current;
    return 0;
}

// Holds only until current_window changes, because new records are linked directly after it.
window_info* newest_window() { return state.current_window ? state.current_window->next : state.window_list; }

window_info* window_above(int top_row) {
    // One header row lies between neighbours: a window ending on row 10 has the next header on row
    // 11 and its text from row 12.
    for (window_info* s = state.window_list; s; s = s->next)
        if (s->visible && s->bottom_row + 2 == top_row) return s;
    return nullptr;
}

window_info* window_below(int bottom_row) {
    for (window_info* s = state.window_list; s; s = s->next)
        if (s->visible && s->top_row - 2 == bottom_row) return s;
    return nullptr;
}

void release_file_record(file_info* f) {
    unlink_record(f, state.file_list);
    forget_cut_short(f);
    delete f;
    --state.file_count;
}

namespace {

// Takes a file that was just loaded at the end of the pool out again.
void discard_unshown_file(file_info* f) {
    // Nothing lies behind this file, so pulling text_end back removes its text without a move.
    state.text_end = f->text_start;
    state.load_end = state.text_end;
    release_free_space();
    release_file_record(f);
}

}  // namespace

int open_window() {
    window_info* c = state.current_window;
    file_info* f = state.current_file;
    int header_row = c ? c->top_row - 1 : 0;
    int bottom_row = c ? c->bottom_row : state.message_row;

    if (new_window_record(header_row, bottom_row, f) != 0) {
        show_error(error_warning, bottom_row, "out of memory");
        if (f->window_count == 0) discard_unshown_file(f);
        if (c && c->visible)
            state.current_file = c->file;
        else {
            state.current_file = state.file_list;
            state.quit_requested = true;
        }
        return -1;
    }

    window_info* w = newest_window();
    w->line = f->text_start;
    w->first_col = 0;
    w->text_col = 0;
    w->screen_col = 0;
    w->line_number = 1;
    w->visible = true;
    w->letter = f->next_window_letter++;
    if (c) c->visible = false;
    state.current_window = w;
    return 0;
}

}  // namespace jex
