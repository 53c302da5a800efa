// Writing the marked block to a file (command 82): a new file, or an existing
// one overwritten or appended to. The name asked for is kept in
// edit_file_answer and offered again.
#pragma once
#include "editor/text/records.h"

namespace jex {

void write_block(window_info* w);

}  // namespace jex
