// Work on a large block can take a while: the screen is shown before it
// starts, so the user sees where the editor stands while it runs.
#pragma once
#include "editor/text/records.h"

namespace jex {

// A block spanning at least this many bytes of text, or lines, is large.
constexpr pool_count large_block_bytes = 64 * 1024;
constexpr long large_block_lines = 1000;

// Shows the screen now when f's (resolved) block is large.
void show_before_block_work(const file_info* f);

}  // namespace jex
