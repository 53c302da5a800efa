// Goto line (command 21, no key of its own): asks "Line number: " and puts
// the cursor at the start of that line.
#pragma once
#include "editor/text/records.h"

namespace jex {

void goto_line(window_info* w);

}  // namespace jex
