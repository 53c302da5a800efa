// The kit's file picker: lists the subdirectories and the files matching a
// pick spec in a window, in columns of 12 characters; choosing a directory
// (Enter or the left button) moves into it, ".." goes back up (never above
// the drive's own directory), choosing a file returns its full path. A
// character typed moves the bar to the next entry starting with it.
#pragma once
#include <string>

#include "platform/window_kit/hot_keys.h"

namespace kit {

// The picker's error codes (last_error) besides 1, Esc.
constexpr int error_no_memory = 2;
constexpr int error_no_files = 3;

// Returns the chosen file's full path, or "" after Esc (last error 1) or a
// failure (no matching entries, a spec naming no readable directory, a
// window that cannot be opened). With `title` set the window's top border
// shows the directory and the mask; the bar attribute marks the entry under
// the bar. `open` runs when the picker's window has been opened. The
// picker's window is closed before it returns.
std::string file_picker(int top, int left, int bottom, int right, int border_type, int border_attr, int window_attr,
                        int bar_attr, int title, const std::string& spec, kit_routine open);

}  // namespace kit
