// The replace commands (70 forward, 71 backward): ask for the string, the
// replacement and the options, then replace occurrence after occurrence,
// asking before each one when prompting and whenever the search wraps.
#pragma once
#include "editor/text/records.h"

namespace jex {

void replace_forward(window_info* w);   // 70
void replace_backward(window_info* w);  // 71

// The replacing itself, after the questions: replace_pattern, replacement,
// replace_mode and the skip tables are set. With `batched`, replacements
// without prompting are applied many at a time (one move of the text behind
// them per run); the results are those of one at a time.
void replace_matches(window_info* w, bool backward, bool batched);

}  // namespace jex
