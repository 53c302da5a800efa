// Keeping the block's line numbers on the same text when whole lines are
// inserted or deleted.
#pragma once
#include "editor/text/records.h"

namespace jex {

// n lines were just inserted (n > 0) or deleted (n < 0) at w's cursor line,
// and the file's line_count already tells the new number. A block below the
// cursor line moves with its text; one around it keeps its numbers; one whose
// first line no longer exists is dropped, and its end is held to the file.
void adjust_block_lines(const window_info* w, long n);

// A block whose ends lie on one line runs from the smaller column to the
// larger: a stream block whose end line was pulled back onto its begin line
// keeps the end column of another line, and is put in order here.
void order_block_columns(file_info* f);

}  // namespace jex
