// Writing a file: save under its own name, save as another name, and save
// then close the window.
#pragma once
#include "editor/text/records.h"

namespace jex {

// 0 saved (or nothing to save), -1 not saved (failed, declined or cancelled).
// A file without a name, or one loaded cut short, is saved through
// save_file_as.
int save_file(window_info* w);
// Writes the file under a name asked for; the file keeps its own name.
// 0 written, -1 not written.
int save_file_as(window_info* w);

void save_file_command(window_info* w);     // 90
void save_file_as_command(window_info* w);  // 91
void file_and_close(window_info* w);        // 89

}  // namespace jex
