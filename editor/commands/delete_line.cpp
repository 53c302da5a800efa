#include "editor/commands/delete_line.h"

#include "editor/blocks/block_line_adjustment.h"
#include "editor/commands/dup_line.h"
#include "editor/commands/pool_line_edits.h"
#include "editor/commands/undelete_lines.h"
#include "editor/commands/undo_line.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

void delete_line(window_info* w) {
    file_info* f = w->file;
    if (f->line_count <= 0 || on_eof_line(w)) return;
    const bool buffered = state.line_buffer_active;
    push_undelete(buffered ? state.line_buffer : w->line);

    // The whole line leaves the pool, also the part of a line of 255
    // characters or more that never was in the buffer.
    state.line_buffer_active = false;
    const pool_count length = line_length(w->line);
    const bool has_lf = w->line[length] == line_end;
    long n = 0;
    if (has_lf) {
        --f->line_count;
        n = -1;
    }
    remove_pool_bytes(w, w->line, length + (has_lf ? 1 : 0));

    f->redraw = redraw_others;
    reanchor_windows(w, n);
    adjust_block_lines(w, n);
    if (f->redraw == redraw_others) redraw_from_cursor(w);
    show_line_count(w);
}

}  // namespace jex
