/*
 * Presents the screen ahead of block work that is large by bytes or by lines.
 */
#include "editor/blocks/long_block_work.h"

#include "platform/terminal/frame.h"

namespace jex {

void show_before_block_work(const file_info* f) {
    if (!f || !f->block_begin_pos || !f->block_end_pos) return;
    // Both end lines count: 1 to 1000 is large.
    const bool large = f->block_end_pos - f->block_begin_pos >= large_block_bytes ||
                       f->block_end_line - f->block_begin_line + 1 >= large_block_lines;
    if (large) plat::present_now();
}

}  // namespace jex
