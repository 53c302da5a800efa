// Bracket matching: from a bracket under the cursor to its partner (command
// 49). Only the bracket's own kind is counted; other brackets, quotes and
// comments are not looked at. The scans cross line ends and stop at the
// file's end-of-file mark (or the mark before its first line).
#pragma once
#include "editor/text/records.h"

namespace jex {

// The partner of the opening bracket at s, or s when it has none.
pool_pos match_forward(pool_pos s, char open, char close);
// The partner of the closing bracket at s, or s when it has none.
pool_pos match_backward(pool_pos s, char close, char open);

void paren_balance(window_info* w);

}  // namespace jex
