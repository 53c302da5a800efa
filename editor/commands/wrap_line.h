// The word-wrap step run after every typed character while word wrap is on.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Breaks w's cursor line at the right margin when typing has carried it past.
void wrap_line(window_info* w);

}  // namespace jex
