// To the first character of the previous or the next word, across line ends
// (commands 11 and 12).
#pragma once
#include "editor/text/records.h"

namespace jex {

void word_right(window_info* w);  // 11
void word_left(window_info* w);   // 12

}  // namespace jex
