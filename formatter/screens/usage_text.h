// The usage text on FENK's main screen: one line per window row, from row 6 on,
// empty lines standing for blank rows.
#pragma once

namespace fenk {

constexpr int usage_line_count = 14;
extern const char* const usage_lines[usage_line_count];

}  // namespace fenk
