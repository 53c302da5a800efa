// FENK's one-line text input at a 1-based screen position: a blinking cursor
// text at the insertion point, Backspace (or Del, Left) takes back the last
// character, Enter ends; at most `max_chars` characters are taken.
#pragma once
#include <string>

namespace fenk {

// Returns the text typed (empty when nothing was). The colours and the cursor
// shape in force before are given back.
std::string text_input(int max_chars, int row, int col, const char* cursor_text, int colour);

}  // namespace fenk
