#include "editor/windows/window_switching.h"

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/position_repair.h"
#include "editor/windows/window_records.h"

namespace jex {

namespace {

template <class Test>
window_info* visible_window_where(Test test) {
    for (window_info* s = state.window_list; s; s = s->next)
        if (s->visible && test(s)) return s;
    return nullptr;
}

bool several_windows() { return state.window_list && state.window_list->next; }

}  // namespace

void switch_to(window_info* w, window_info* found) {
    if (!found || found == w) return;
    store_line_buffer(w->line, w, 1);
    state.current_window = found;
    state.current_file = found->file;
}

void next_window(window_info* w) {
    if (!several_windows()) return;
    window_info* found = window_below(w->bottom_row);
    // Nothing lies below, so wrap round to the window at the top. With one visible window this
    // finds w itself, which switch_to ignores.
    if (!found) found = visible_window_where([](const window_info* s) { return s->top_row == 1; });
    switch_to(w, found);
}

void previous_window(window_info* w) {
    if (!several_windows()) return;
    window_info* found = window_above(w->top_row);
    if (!found) found = visible_window_where([](const window_info* s) { return s->bottom_row == state.message_row; });
    switch_to(w, found);
}

void next_hidden_window(window_info* w) {
    window_info* h = nullptr;
    for (window_info* s = w->next; s && !h; s = s->next)
        if (!s->visible) h = s;
    for (window_info* s = state.window_list; s && !h; s = s->next)
        if (!s->visible) h = s;
    if (!h) return;

    store_line_buffer(w->line, w, 1);
    h->cursor_row = h->cursor_row - h->top_row + w->top_row;
    h->top_row = w->top_row;
    h->bottom_row = w->bottom_row;
    if (h->cursor_row > h->bottom_row) h->cursor_row = h->bottom_row;
    pull_up_cursor_row(h);
    set_page_lines(h);
    h->visible = true;
    w->visible = false;
    state.current_window = h;
    state.current_file = h->file;
    redraw_if_visible(h);
}

}  // namespace jex
