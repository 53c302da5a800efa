#include "editor/commands/undo_line.h"

#include "editor/commands/delete_line.h"
#include "editor/commands/dup_line.h"
#include "editor/commands/undelete_lines.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer_edits.h"

namespace jex {

void undo_line(window_info* w) {
    if (past_last_line(w) || !state.line_buffer_active) return;
    state.line_buffer_active = false;
    load_cursor_line(w);
    w->file->redraw = redraw_all;
    update_edited_line(w);
}

}  // namespace jex
