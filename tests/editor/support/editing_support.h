// Helpers for the editing and block marking tests: command numbers, typing
// text the way the main loop does, a main-loop turn, the undelete stack, and
// the warning a command shows.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "editor/text/records.h"

namespace jex_test {

namespace ed {
constexpr int type_char = 0, new_line = 2, tab = 47, back_tab = 48, backspace = 50, delete_char = 51,
              delete_char_join = 52, delete_line = 53, delete_to_eol = 54, delete_word = 55, add_line = 56,
              split_line = 57, join_line = 58, dup_line = 59, undo_line = 60, undelete_lines = 62,
              mark_box = 72, mark_line = 73, mark_stream = 74, unmark = 75;
}  // namespace ed

// Runs type_char for every character of text, with `key` set as the main
// loop sets it.
void type_text(jex::window_info* w, std::string_view text);
// Stores the line buffer back (trailing blanks trimmed when the mode says so),
// as leaving the line does.
void store_buffer(jex::window_info* w);
// One turn of the main loop with no key to read: every window whose file
// asked for it is drawn, the cursor and header are set.
void main_loop_turn();
// The lines on the undelete stack, newest first, without their LF.
std::vector<std::string> undelete_stack_lines();
// Runs the command; when it shows a warning, the run stops there (no key
// answers it) and the warning's row is returned, without trailing blanks.
// Empty when the command showed nothing.
std::string warning_of(int command, jex::window_info* w);
// Every visible window shows what redrawing it would show.
::testing::AssertionResult all_windows_drawn_right();
// The cursor line's text as the window shows it (the buffer while it holds
// the line), without its LF.
std::string cursor_text(const jex::window_info* w);

}  // namespace jex_test
