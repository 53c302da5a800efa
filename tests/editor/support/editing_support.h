// Helpers for the editing and block marking tests: command numbers, typing
// text the way the main loop does, a main-loop turn, the undelete stack, and
// the warning a command shows.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/command_numbers.h"
#include "editor/text/records.h"

namespace jex_test {

namespace cmd = jex::cmd;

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
// The same for any action that may warn on w's bottom row.
std::string warning_shown(const std::function<void()>& action, const jex::window_info* w);
// Every visible window shows what redrawing it would show.
::testing::AssertionResult all_windows_drawn_right();
// The cursor line's text as the window shows it (the buffer while it holds
// the line), without its LF.
std::string cursor_text(const jex::window_info* w);

}  // namespace jex_test
