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
// Marks a block in f directly (kind 1 box, 2 line, 3 stream): the one block.
void set_block(jex::file_info* f, int kind, long begin_line, int begin_col, long end_line, int end_col);
// A screen row without its trailing blanks.
std::string row_text(int row);
// The cursor line's text as the window shows it (the buffer while it holds
// the line), without its LF.
std::string cursor_text(const jex::window_info* w);

// Text with the cursor marked: "ab|c\n" is "abc\n" with the cursor on
// line 1 at column 2. A '~' right before the '|' at a line's end stands for
// a column past the end ("ab~~|\n": column 4 of "ab"). The marker must be
// there once.
struct marked_text {
    std::string text;
    long line = 1;  // 1-based
    int col = 0;    // 0-based
};
marked_text cursor_marked(std::string_view marked);

}  // namespace jex_test
