#include "editor/commands/undelete_lines.h"

#include <cstring>

#include "editor/blocks/block_line_adjustment.h"
#include "editor/commands/delete_line.h"
#include "editor/commands/dup_line.h"
#include "editor/commands/pool_line_edits.h"
#include "editor/commands/undo_line.h"
#include "editor/editor_state.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex {

void undelete_lines(window_info* w) {
    if (state.undelete_count <= 0) return;
    file_info* f = w->file;
    store_back(w, 1);

    const char* slot = state.undelete_stack[state.undelete_count - 1];
    // The text and its LF: the empty line's LF, put in first, becomes the
    // restored line's own, so the line needs no more room than it had.
    const pool_count slot_bytes = count_to_eof(slot);
    if (slot_bytes > pool_free_bytes()) {
        warn_no_room_for_line(w);
        return;
    }
    --state.undelete_count;

    // An empty line at the cursor, above the old cursor line...
    open_pool_gap(w, w->line, 1);
    *w->line = line_end;
    ++f->line_count;
    reanchor_windows(w, 1);
    // ... which becomes the restored line.
    std::memcpy(state.line_buffer, slot, static_cast<std::size_t>(slot_bytes) + 1);
    state.line_buffer_active = true;
    state.buffered_line = w->line;
    store_back(w, 1);

    // The restored line went in above the cursor line: a block that started
    // on the cursor line moves down with it.
    window_info above = *w;
    --above.line_number;
    adjust_block_lines(&above, 1);
    f->redraw = redraw_all;
    show_line_count(w);
    if (state.undelete_count == 0) state.undelete_count = -1;
}

}  // namespace jex
