#include "editor/commands/undo_redo.h"

#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/text/line_buffer.h"
#include "editor/text/undo_history.h"

namespace jex {

namespace {

void show_result(step_result r, int row) {
    if (r == step_no_room) show_error(error_warning, row, "buffer full, cannot undo");
    if (r == step_file_failed) show_error(error_warning, row, "cannot write the undo file");
    if (r != step_done) return;
    show_free_memory();
    redraw_screen(state.current_window);
}

}  // namespace

void undo_change(window_info* w) {
    store_line_buffer(w->line, w, 1);
    show_result(undo_step(), w->bottom_row);
}

void redo_change(window_info* w) {
    store_line_buffer(w->line, w, 1);
    show_result(redo_step(), w->bottom_row);
}

}  // namespace jex
