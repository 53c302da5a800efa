#include "editor/blocks/block_marking.h"

#include <utility>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"

namespace jex {

void mark_block(window_info* w) {
    if (state.command < cmd::mark_box_block || state.command > cmd::mark_stream_block) return;
    const auto kind = static_cast<block_kind>(state.command - cmd::mark_box_block + box_block);
    file_info* f = w->file;
    const long line = w->line_number;
    const int col = w->text_col;
    if (line > f->line_count) return;  // the end-of-file line cannot be marked

    if (!state.block_marked) {
        state.block_marked = true;
        state.block_file = f;
    }
    if (state.block_file != f) {
        show_error(error_warning, w->bottom_row, "a block is already defined in another file");
        return;
    }

    if (f->block_kind == no_block) {
        f->block_begin_col = f->block_end_col = col;
        f->block_begin_line = f->block_end_line = line;
    } else if (f->block_begin_line > line) {
        // The cursor is above the block: it becomes the first line.
        f->block_begin_line = line;
        if (f->block_begin_col < col && kind != stream_block)
            f->block_end_col = col;
        else
            f->block_begin_col = col;
    } else if (kind != stream_block) {
        f->block_end_col = col;
        f->block_end_line = line;
    } else if (line == f->block_begin_line && line == f->block_end_line) {
        if (col < f->block_begin_col)
            f->block_begin_col = col;
        else
            f->block_end_col = col;
    } else if (line == f->block_begin_line) {
        f->block_begin_col = col;
    } else {
        f->block_end_col = col;
        f->block_end_line = line;
    }

    if (f->block_end_line < f->block_begin_line) std::swap(f->block_begin_line, f->block_end_line);
    // A stream of several lines may begin right of where it ends.
    bool order_columns = kind != stream_block || f->block_begin_line == f->block_end_line;
    if (order_columns && f->block_end_col < f->block_begin_col) std::swap(f->block_begin_col, f->block_end_col);

    f->block_kind = kind;
    f->redraw = redraw_all;
}

void unmark_block(window_info*) {
    if (!state.block_marked) return;
    file_info* f = state.block_file;
    state.block_marked = false;
    state.block_file = nullptr;
    if (!f) return;
    f->block_begin_pos = f->block_end_pos = nullptr;
    f->block_begin_col = f->block_end_col = 0;
    f->block_begin_line = f->block_end_line = 0;
    if (f->block_kind != no_block) f->redraw = redraw_all;
    f->block_kind = no_block;
}

}  // namespace jex
