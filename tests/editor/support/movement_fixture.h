// Helpers for the movement command tests: numbered test text, running a
// command the way the main loop does, and a compact view of a window's cursor.
#pragma once
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "editor/command_numbers.h"
#include "editor/text/records.h"

namespace jex_test {

namespace cmd = jex::cmd;

// "line 1\nline 2\n...line n\n".
std::string numbered_lines(int n);

// Sets state.command to `command` and runs its command_table routine on w.
void run_command(int command, jex::window_info* w);

// Where a window's cursor is.
struct cursor_place {
    long line_number = 0;
    int cursor_row = 0;
    int text_col = 0;
    int first_col = 0;
    int screen_col = 0;
    bool operator==(const cursor_place&) const = default;
};
cursor_place place_of(const jex::window_info* w);
std::ostream& operator<<(std::ostream& out, const cursor_place& p);

// Characters and attributes of w's text rows, for comparing two screens.
std::string window_rows(const jex::window_info* w);
// Whether w's rows on screen are what redrawing the whole window shows.
::testing::AssertionResult window_drawn_right(const jex::window_info* w);

// Puts w's cursor on line n at `row` and on text column `col` (first_col 0
// unless given).
void place_cursor(jex::window_info* w, long n, int row, int col, int first_col = 0);

}  // namespace jex_test
