/*
 * Runs single commands on a window and captures cursor and screen as values that tests can
 * compare. A test usually places the cursor, runs a command, then checks place_of or
 * window_drawn_right, which compares the rows on screen with a full redraw.
 */
#include "movement_fixture.h"

#include "editor/command_table.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor_fixture.h"

namespace jex_test {

std::string numbered_lines(int n) {
    std::string text;
    for (int i = 1; i <= n; ++i) text += "line " + std::to_string(i) + "\n";
    return text;
}

void run_command(int command, jex::window_info* w) {
    // Set before the call because code below the routine reads it, as store_line_buffer does when
    // it decides on trimming.
    jex::state.command = command;
    jex::command_table[command](w);
}

cursor_place place_of(const jex::window_info* w) {
    return {w->line_number, w->cursor_row, w->text_col, w->first_col, w->screen_col};
}

std::ostream& operator<<(std::ostream& out, const cursor_place& p) {
    return out << "{line " << p.line_number << ", row " << p.cursor_row << ", text_col " << p.text_col << ", first_col "
               << p.first_col << ", screen_col " << p.screen_col << "}";
}

std::string window_rows(const jex::window_info* w) {
    std::string out;
    for (int row = w->top_row; row <= w->bottom_row; ++row) {
        out += cells(row, 0, 80);
        // Attributes follow the characters, so a row is 80 + 80 + 1 = 161 bytes and a wrong colour
        // alone makes two screens differ.
        for (int col = 0; col < 80; ++col) out += static_cast<char>(attr_at(row, col));
        out += '\n';
    }
    return out;
}

::testing::AssertionResult window_drawn_right(const jex::window_info* w) {
    // Must be captured before redraw_window overwrites the rows. After the check the screen holds
    // the redrawn version.
    std::string shown = window_rows(w);
    jex::redraw_window(w);
    std::string wanted = window_rows(w);
    if (shown == wanted) return ::testing::AssertionSuccess();
    for (int row = w->top_row; row <= w->bottom_row; ++row) {
        // The third text row starts at 2 * 161 = 322.
        std::size_t at = static_cast<std::size_t>(row - w->top_row) * 161;
        if (shown.compare(at, 161, wanted, at, 161) != 0)
            return ::testing::AssertionFailure()
                   << "row " << row << " shows \"" << shown.substr(at, 80) << "\", redrawn \"" << wanted.substr(at, 80)
                   << "\" (or differs in colour)";
    }
    return ::testing::AssertionFailure();
}

void place_cursor(jex::window_info* w, long n, int row, int col, int first_col) {
    go_to_line(w, n, row);
    w->text_col = col;
    w->first_col = first_col;
    // Column 90 with first_col 20 lands on screen column 70.
    w->screen_col = col - first_col;
}

}  // namespace jex_test
