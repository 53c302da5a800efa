// The header-strip screen: the first 19 lines of a listing under a column
// ruler, with a marker that the user moves down to the first line to keep.
#pragma once
#include <string>

namespace fenk {

// Returns 0 when accepted (Enter or OK), after setting header_bias to minus
// the number of header lines above the marker; -1 when cancelled (Esc or the
// right button), leaving header_bias; 0 at once, showing nothing, when the
// listing cannot be opened (or no listing is named).
int header_strip_screen(const std::string& listing);

}  // namespace fenk
