#include "editor/blocks/block_line_adjustment.h"

#include <utility>

#include "editor/blocks/block_marking.h"
#include "editor/editor_state.h"

namespace jex {

void adjust_block_lines(const window_info* w, long n) {
    file_info* f = w->file;
    if (!state.block_marked || n == 0 || state.block_file != f) return;
    const long line = w->line_number;
    const long count = f->line_count;
    if (f->block_begin_line > line) {
        f->block_begin_line += n;
        f->block_end_line += n;
        f->redraw = redraw_all;
    } else if (f->block_end_line >= line) {
        f->redraw = redraw_all;
    }
    if (f->block_begin_line > count) {
        unmark_block();
    } else if (f->block_end_line > count) {
        f->block_end_line = count;
        order_block_columns(f);
        f->redraw = redraw_all;
    }
}

void order_block_columns(file_info* f) {
    if (f->block_begin_line == f->block_end_line && f->block_end_col < f->block_begin_col)
        std::swap(f->block_begin_col, f->block_end_col);
}

}  // namespace jex
