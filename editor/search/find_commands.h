// The find commands: find forward and backward with the "String to find: "
// prompt (64, 65), and the repeat finds that search for the last string again
// (66 and 67 forward, 68 and 69 backward; they differ only in whether a find
// that scrolls centres the line, which goto_position decides).
#pragma once
#include "editor/text/records.h"

namespace jex {

void find_forward(window_info* w);          // 64
void find_backward(window_info* w);         // 65
void repeat_find_forward(window_info* w);   // 66, 67
void repeat_find_backward(window_info* w);  // 68, 69

}  // namespace jex
