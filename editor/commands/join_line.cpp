#include "editor/commands/join_line.h"

#include "editor/blocks/block_line_adjustment.h"
#include "editor/commands/backspace.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

bool join_next_line(window_info* w) {
    if (past_last_line(w)) return false;
    file_info* f = w->file;
    push_undelete(w->line);

    load_cursor_line(w);
    if (w->text_col < buffer_length()) {
        buffer_cut(w->text_col);
        store_back(w, 0);
        f->redraw = redraw_all;
    }

    pool_pos next = next_line(w->line);
    if (!next || *next == eof_mark) return false;

    // A buffered line of 255 characters has no LF of its own in the buffer
    // (the rest of it is still in the pool): it is too long to join anyway.
    const int len = state.line_buffer_active ? buffer_length() : static_cast<int>(line_length(w->line));
    const int pad = w->text_col > len ? w->text_col - len : 0;
    if (len + pad + 1 + line_length(next) >= state.max_line_length) {
        show_error(error_warning, w->bottom_row, "cannot combine lines");
        return false;
    }

    load_cursor_line(w);
    buffer_insert(len, pad, ' ');
    if (!buffer_has_line_end()) return false;
    state.line_buffer[len + pad] = eof_mark;  // the LF goes: the next line follows
    store_back(w, 0);

    --f->line_count;
    reanchor_windows(w, -1);
    adjust_block_lines(w, -1);
    show_line_count(w);
    f->redraw = redraw_all;
    return true;
}

void join_line(window_info* w) { join_next_line(w); }

}  // namespace jex
