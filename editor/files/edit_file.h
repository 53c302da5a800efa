// Bringing a file into the editor: its text read to the end of the pool under
// a new file_info, and the edit-file command that asks for a name.
#pragma once
#include <string>

#include "editor/text/records.h"

namespace jex {

// Loads file `name` (a name that does not exist becomes a new, empty file)
// into a new file_info linked after current_file, which it becomes. 0 loaded,
// 1 loaded but cut short ("too big"), -1 nothing loaded.
int load_file(const std::string& name);

void edit_file(window_info* w);  // 88

// Shows the new current window with its header and the status line's file
// count, window count and free space.
void show_opened_window();

}  // namespace jex
