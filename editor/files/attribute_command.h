// Changing the DOS attributes of the file shown in a window.
#pragma once
#include <string_view>

#include "editor/text/records.h"

namespace jex {

// The attribute word of an answer's letters: A/a archive, S/s system, H/h
// hidden, R/r read-only; other characters count for nothing.
int attributes_from_letters(std::string_view letters);

void set_file_attributes(window_info* w);  // 92

}  // namespace jex
