// FENK's one-line text input at a 1-based screen position: a blinking cursor
// text at the insertion point, Backspace (or Del, Left) takes back the last
// character, Enter ends; at most `max_chars` characters are taken. A paste is
// taken as its characters typed one after another, up to its first line end
// and without control characters, while there is room.
#pragma once
#include <string>

namespace fenk {

// Returns the text typed (empty when nothing was). The colours and the cursor
// shape in force before are given back. The text is shown in `field_width`
// columns (0: max_chars) with the cursor text after them: a longer text
// scrolls, showing its end behind "...".
std::string text_input(int max_chars, int row, int col, const char* cursor_text, int colour, int field_width = 0);

}  // namespace fenk
