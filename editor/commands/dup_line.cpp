#include "editor/commands/dup_line.h"

#include "editor/blocks/block_line_adjustment.h"
#include "editor/commands/delete_line.h"
#include "editor/commands/pool_line_edits.h"
#include "editor/commands/undelete_lines.h"
#include "editor/commands/undo_line.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

void dup_line(window_info* w) {
    if (past_last_line(w)) return;
    file_info* f = w->file;
    store_back(w, 1);
    if (*w->line == eof_mark || !next_line(w->line)) {
        show_error(error_warning, w->bottom_row, "cannot duplicate line");
        return;
    }
    // The text from the cursor line on moves up by one line's size, which
    // leaves a copy of the line in front of it.
    const pool_count size = line_length(w->line) + 1;
    if (!open_pool_gap(w, w->line, size)) {
        show_error(error_warning, w->bottom_row, "not enough memory to duplicate line");
        return;
    }
    ++f->line_count;
    reanchor_windows(w, 1);

    if (w->cursor_row != w->bottom_row) redraw_from_cursor(w);
    f->redraw = redraw_others;
    adjust_block_lines(w, 1);
    show_line_count(w);
}

}  // namespace jex
