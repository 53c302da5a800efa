#include "editor/commands/line_buffer_edits.h"
#include "editor/commands/line_deletion.h"
#include "editor/core/editor_state.h"
#include "editor/core/screen_drawing.h"

namespace jex {

void undo_line(window_info* w) {
    if (past_last_line(w) || state.line_buffer_active != 1) return;
    state.line_buffer_active = 0;
    load_cursor_line(w);
    w->file->redraw = redraw_all;
    update_edited_line(w);
}

}  // namespace jex
