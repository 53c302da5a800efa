// Aligning the cursor line: its text to the left margin, to the right margin,
// or centred between them, by adding or removing blanks in front.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 44: the line's text starts at left_margin.
void left_justify(window_info* w);
// Command 45: the line's last character stands at right_margin (a longer
// line only loses its leading blanks).
void right_justify(window_info* w);
// Command 46: the middle of the line's text stands half-way between the margins.
void center_justify(window_info* w);

}  // namespace jex
