#include "editor/blocks/block_resolution.h"

#include "editor/blocks/block_line_adjustment.h"
#include "editor/blocks/block_marking.h"
#include "editor/editor_state.h"
#include "editor/text/line_walking.h"

namespace jex {

void resolve_block() {
    file_info* b = state.block_file;
    if (!b || b->block_begin_line < 1 || b->block_begin_line > b->line_count) {
        unmark_block();
        return;
    }
    if (b->block_end_line > b->line_count) b->block_end_line = b->line_count;
    if (b->block_end_line < b->block_begin_line) b->block_end_line = b->block_begin_line;
    order_block_columns(b);

    // One walk from the file's first line serves both ends.
    pool_pos p = lines_forward(b->text_start, b->block_begin_line - 1);
    if (p) b->block_begin_pos = p;
    p = lines_forward(p, b->block_end_line - b->block_begin_line);

    if (p) {
        b->block_end_pos = b->block_kind == line_block ? next_line(p) : p;
        if (b->block_end_pos) return;
    }
    // The text ended first: the block ends on the file's last line.
    pool_pos mark = b->file_end - 1;
    if (b->block_kind == line_block) {
        b->block_end_pos = mark;
    } else {
        pool_pos last = b->line_count > 0 ? prev_line(mark) : nullptr;
        b->block_end_pos = last ? last : mark;
    }
    b->block_end_line = b->line_count;
    order_block_columns(b);
}

}  // namespace jex
