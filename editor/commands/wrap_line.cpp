#include "editor/commands/wrap_line.h"

namespace jex {

// Lines are not broken yet: typing past the right margin leaves the line whole.
void wrap_line(window_info*) {}

}  // namespace jex
