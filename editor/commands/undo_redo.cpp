#include "editor/commands/undo_redo.h"

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/text/line_buffer.h"
#include "editor/text/undo_history.h"

namespace jex {

namespace {

void show_result() {
    show_free_memory();
    redraw_screen(state.current_window);
}

}  // namespace

void undo_change(window_info* w) {
    store_line_buffer(w->line, w, 1);
    if (undo_step(w->bottom_row)) show_result();
}

void redo_change(window_info* w) {
    store_line_buffer(w->line, w, 1);
    if (redo_step(w->bottom_row)) show_result();
}

}  // namespace jex
