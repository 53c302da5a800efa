// Printing the current file or the marked block (command 83), line by line on
// the printer, with a progress line; Esc stops after the line being printed.
#pragma once
#include "editor/text/records.h"

namespace jex {

void print_file_or_block(window_info* w);

}  // namespace jex
