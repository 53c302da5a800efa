#include "editor/commands/tabs.h"

#include "editor/commands/pool_line_edits.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer_edits.h"

namespace jex {

namespace {

// A tab interval below 1 would leave no tab stops; take every column then.
int tab_interval() { return modes.tab_size > 0 ? modes.tab_size : 1; }

void edited(window_info* w, bool completed_partial_line) {
    w->file->modified = 1;
    w->file->redraw = redraw_all;
    update_edited_line(w);
    // A completed line has a new end-of-file line below it, in every window
    // on the file.
    if (completed_partial_line) w->file->redraw = redraw_all;
}

}  // namespace

void tab(window_info* w) {
    const int size = tab_interval();
    const int d = size - w->text_col % size;
    const int max = state.max_line_length;

    if (modes.insert_mode && w->text_col + d < max) {
        load_cursor_line(w);
        const int len = buffer_length();
        const bool partial = on_partial_line(w);
        int pad = w->text_col > len ? w->text_col - len : 0;
        if (partial) ++pad;
        if (len + pad + d >= max) {
            show_error(error_warning, w->bottom_row, "line too long to add");
        } else {
            if (partial) {
                if (!complete_partial_line(w)) return;
                --pad;
            }
            const int from = w->text_col < len ? w->text_col : len;
            buffer_insert(from, pad + d, ' ');
            edited(w, partial);
            w->text_col += d;
            w->screen_col += d;
        }
    } else if (w->text_col + d <= max) {
        w->text_col += d;
        w->screen_col += d;
    }
    set_cursor_column(w, w->text_col, w->screen_col);
}

void back_tab(window_info* w) {
    if (w->text_col <= 0) return;
    const int size = tab_interval();
    int c = w->text_col % size;
    if (c == 0) c = size;

    load_cursor_line(w);
    const int len = buffer_length();
    if (modes.insert_mode && w->text_col - c < len) {
        const bool partial = on_partial_line(w);
        if (partial && !complete_partial_line(w)) return;
        // Beyond the end the line is first padded up to the cursor, so what
        // goes is the text from the tab stop on.
        if (w->text_col > len) buffer_insert(len, w->text_col - len, ' ');
        buffer_remove(w->text_col - c, c);
        edited(w, partial);
    }
    w->text_col -= c;
    w->screen_col -= c;
    set_cursor_column(w, w->text_col, w->screen_col);
}

}  // namespace jex
