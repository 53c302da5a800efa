// Helpers for the window and file command tests: files opened the way the
// editor opens them, and a check of everything the window list promises.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/text/records.h"

namespace jex_test {

// A file holding `text` added at the end of the pool (add_file) with a window
// opened on it by open_window; returns the new current window.
jex::window_info* open_text(std::string_view text, std::string_view name = "test.txt");

// The visible windows tile rows 0 to message_row without gaps, each window's cursor and
// page_lines agree with its rows, the current window is visible, the counts
// of windows and files agree with the lists, and no file has two windows with
// one letter.
::testing::AssertionResult windows_consistent();

// Text rows a window has.
inline int text_rows(const jex::window_info* w) { return w->bottom_row - w->top_row + 1; }

// The "Warning: TEXT: press a key" row as a whole screen row.
std::string warning_row(std::string_view text);

}  // namespace jex_test
