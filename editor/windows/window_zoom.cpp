#include "editor/windows/window_zoom.h"

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/windows/window_records.h"

namespace jex {

void zoom_window(window_info* w) {
    if (w->top_row == 1 && w->bottom_row == state.message_row) return;
    store_line_buffer(w->line, w, 1);
    for (window_info* s = state.window_list; s; s = s->next) {
        if (s != w) s->visible = false;
        s->cursor_row = s->cursor_row - s->top_row + 1;
        s->top_row = 1;
        s->bottom_row = state.message_row;
        set_page_lines(s);
    }
    redraw_screen(w);
}

}  // namespace jex
