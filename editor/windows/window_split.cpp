#include "editor/windows/window_split.h"

#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/windows/window_records.h"

namespace jex {

void split_window(window_info* w) {
    if (w->bottom_row - w->cursor_row < 2) {
        show_error(error_warning, w->bottom_row, "move cursor up first");
        return;
    }
    if (new_window_record(w->cursor_row + 1, w->bottom_row, w->file) != 0) {
        show_error(error_warning, w->bottom_row, "out of memory");
        return;
    }
    window_info* n = w->next;
    store_line_buffer(w->line, w, 1);

    w->bottom_row = w->cursor_row;
    set_page_lines(w);
    redraw_window(w);

    n->text_col = w->text_col;
    n->screen_col = w->screen_col;
    n->first_col = w->first_col;
    n->line_number = w->line_number;
    n->line = w->line;
    n->cursor_row = n->top_row + (w->cursor_row - w->top_row);
    if (n->cursor_row > n->bottom_row) n->cursor_row = n->bottom_row;
    n->visible = true;
    n->letter = w->file->next_window_letter++;

    state.current_window = n;
    show_window_count();
    draw_window_header(n);
    redraw_window(n);
}

}  // namespace jex
