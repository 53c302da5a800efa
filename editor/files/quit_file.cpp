/*
 * Closes a window after storing its line buffer, asking first if changes would be lost.
 */
#include "editor/files/quit_file.h"

#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "editor/windows/window_closing.h"

namespace jex {

void quit_file(window_info* w) {
    store_line_buffer(w->line, w, 1);
    file_info* f = w->file;
    int shown_in = 0;
    for (const window_info* s = state.window_list; s; s = s->next)
        if (s->file == f && s->visible) ++shown_in;

    // Hidden windows aren't counted; with a second visible window on the file, nothing is asked.
    if (f->modified == 1 && shown_in == 1) {
        const int row = w->bottom_row;
        saved_row under;
        save_row(row, under);
        show_prompt("Abandon changes? (y/n): ", row);
        int answer = ask_yes_no();
        restore_row(row, under);
        // Only answer_no keeps the window open; other results go on to close it.
        if (answer == answer_no) return;
    }
    close_window(w);
}

}  // namespace jex
