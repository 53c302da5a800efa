// Paging through the file and jumping to its ends (commands 13-16). The
// cursor keeps its screen row; the window shows other lines.
#pragma once
#include "editor/text/records.h"

namespace jex {

void page_down(window_info* w);  // 13
void page_up(window_info* w);    // 14
// The end-of-file line on the window's bottom row.
void end_of_file(window_info* w);  // 15
// The file's first line on the window's top row.
void top_of_file(window_info* w);  // 16

}  // namespace jex
