// The commands that move the cursor to another line or scroll the window, as
// one table: where the cursor starts and where it must end, and whether the
// command asked for the window to be drawn again. Where it did not ask, what
// it drew itself must equal a full redraw.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

// Runs one cursor or scroll command per table row and compares the place it leaves the cursor with
// the expected line and row. A table row is a vertical_case, which GoogleTest hands to the single
// test body. The body builds a numbered file, opens a window on it, places the cursor and draws
// the screen before it runs the command. That drawing has to come first, because a command that
// leaves redraw at 0 is judged by what it changed on a screen that was already right.
struct vertical_case {
    // Also becomes the last part of the GoogleTest test name, so it must be unique in the table
    // and hold just letters, digits and underscores.
    const char* name;
    int command;
    int lines;  // the file holds "line 1" ... "line N"
    long line;  // the cursor starts on this line ...
    int row;    // ... on this screen row
    long want_line;
    int want_row;
    int want_redraw;  // 1 when the window must be drawn again by the main loop
    // The defaults let a table row leave out the last two values. The one-row window gives 1, 1
    // and the window lower on the screen gives 11, 22.
    int top = 1;      // the window's text rows
    int bottom = 10;
};

// GoogleTest prints the parameter of a failed test through this operator. Without it the message
// would show the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const vertical_case& c) { return out << c.name; }

class vertical_moves : public editor_test, public ::testing::WithParamInterface<vertical_case> {};

// The checks fall into three groups: where the cursor ended, whether the records still agree with
// each other, and whether the screen is right without help from the main loop.
TEST_P(vertical_moves, end_where_the_command_puts_them) {
    const vertical_case& c = GetParam();
    file_info* f = add_file(numbered_lines(c.lines));
    window_info* w = add_window(f, c.top, c.bottom);
    // The column is 2 in each case, so the check after the command can compare with a constant.
    // The end-of-file line has no text at that column, and the column is still expected to stay.
    place_cursor(w, c.line, c.row, 2);
    ASSERT_LE(c.row - c.top + 1, c.line) << "the case starts with empty rows above line 1";
    redraw_screen(w);

    run_command(c.command, w);

    EXPECT_EQ(w->line_number, c.want_line);
    EXPECT_EQ(w->cursor_row, c.want_row);
    EXPECT_EQ(w->text_col, 2) << "a vertical move keeps the column";
    // Compares the whole value and not one bit, so a request for some other kind of redraw fails
    // too.
    EXPECT_EQ(f->redraw, c.want_redraw);
    EXPECT_TRUE(records_consistent());
    EXPECT_LE(w->cursor_row - w->top_row + 1, w->line_number) << "no empty rows above line 1";
    // With a redraw still pending the screen may lag behind the records, so comparing it would
    // prove nothing.
    if (f->redraw == 0) {
        EXPECT_TRUE(window_drawn_right(w));
    }
}

// A window of rows 1-10: pages of 9 lines, middle row 6. 30 lines: the
// end-of-file line is line 31.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, vertical_moves,
    ::testing::Values(
        vertical_case{"up_on_line_1_stays", cmd::cursor_up, 30, 1, 1, 1, 1, 0},
        vertical_case{"up_on_the_top_row_scrolls", cmd::cursor_up, 30, 5, 1, 4, 1, 1},
        vertical_case{"up_inside_the_window", cmd::cursor_up, 30, 5, 5, 4, 4, 0},
        vertical_case{"down_inside_the_window", cmd::cursor_down, 30, 5, 5, 6, 6, 0},
        vertical_case{"down_on_the_bottom_row_scrolls", cmd::cursor_down, 30, 15, 10, 16, 10, 1},
        vertical_case{"down_to_the_eof_line", cmd::cursor_down, 30, 30, 4, 31, 5, 0},
        vertical_case{"down_on_the_eof_line_lifts_it", cmd::cursor_down, 30, 31, 4, 31, 3, 1},
        vertical_case{"down_on_the_eof_line_at_the_bottom", cmd::cursor_down, 30, 31, 10, 31, 9, 1},
        vertical_case{"down_on_the_eof_line_at_the_top_stays", cmd::cursor_down, 30, 31, 1, 31, 1, 0},
        vertical_case{"down_in_an_empty_file", cmd::cursor_down, 0, 1, 1, 1, 1, 0},

        vertical_case{"page_down_keeps_the_row", cmd::page_down, 30, 5, 5, 14, 5, 1},
        vertical_case{"page_down_from_line_1", cmd::page_down, 30, 1, 1, 10, 1, 1},
        vertical_case{"page_down_near_the_end_lands_on_eof_higher_up", cmd::page_down, 30, 25, 5, 31, 2, 1},
        vertical_case{"page_down_with_the_eof_line_in_view", cmd::page_down, 8, 1, 1, 1, 1, 0},
        vertical_case{"page_down_with_the_eof_line_in_view_lower", cmd::page_down, 8, 4, 4, 4, 4, 0},
        vertical_case{"page_down_in_a_one_row_window", cmd::page_down, 30, 3, 1, 4, 1, 1, 1, 1},
        vertical_case{"page_up_keeps_the_row", cmd::page_up, 30, 20, 5, 11, 5, 1},
        vertical_case{"page_up_with_line_3_on_top_shows_line_1", cmd::page_up, 30, 7, 5, 5, 5, 1},
        vertical_case{"page_up_with_line_1_on_top_stays", cmd::page_up, 30, 5, 5, 5, 5, 0},

        vertical_case{"top_of_file_keeps_the_row", cmd::top_of_file, 30, 20, 5, 5, 5, 0},
        vertical_case{"top_of_file_with_line_1_on_top_stays", cmd::top_of_file, 30, 3, 3, 3, 3, 0},
        vertical_case{"end_of_file_puts_eof_on_the_bottom_row", cmd::end_of_file, 30, 5, 5, 26, 5, 0},
        vertical_case{"end_of_file_from_the_bottom_row", cmd::end_of_file, 30, 10, 10, 31, 10, 0},
        vertical_case{"end_of_file_with_the_last_line_on_the_bottom_row", cmd::end_of_file, 30, 25, 5, 25, 5, 0},
        vertical_case{"end_of_file_in_a_file_that_fits", cmd::end_of_file, 8, 3, 3, 3, 3, 0},

        vertical_case{"top_of_window", cmd::top_of_window, 30, 8, 5, 4, 1, 0},
        vertical_case{"bottom_of_window", cmd::bottom_of_window, 30, 5, 5, 10, 10, 0},
        vertical_case{"bottom_of_window_stops_on_the_eof_line", cmd::bottom_of_window, 6, 2, 2, 7, 7, 0},

        vertical_case{"scroll_up_inside_the_window", cmd::scroll_up, 30, 5, 5, 5, 4, 1},
        vertical_case{"scroll_up_on_the_top_row", cmd::scroll_up, 30, 5, 1, 6, 1, 1},
        vertical_case{"scroll_up_with_eof_on_the_top_row_stays", cmd::scroll_up, 30, 31, 1, 31, 1, 0},
        vertical_case{"scroll_down_on_line_1_stays", cmd::scroll_down, 30, 1, 1, 1, 1, 0},
        vertical_case{"scroll_down_at_the_file_start_moves_the_cursor", cmd::scroll_down, 30, 5, 5, 4, 4, 0},
        vertical_case{"scroll_down_inside_the_window", cmd::scroll_down, 30, 20, 5, 20, 6, 1},
        vertical_case{"scroll_down_on_the_bottom_row", cmd::scroll_down, 30, 20, 10, 19, 10, 1},
        vertical_case{"fixed_row_up", cmd::fixed_row_up, 30, 20, 5, 19, 5, 1},
        vertical_case{"fixed_row_up_at_the_file_start_stays", cmd::fixed_row_up, 30, 5, 5, 5, 5, 0},
        vertical_case{"fixed_row_down", cmd::fixed_row_down, 30, 20, 5, 21, 5, 1},
        vertical_case{"fixed_row_down_onto_the_eof_line", cmd::fixed_row_down, 30, 30, 5, 31, 5, 1},
        vertical_case{"fixed_row_down_on_the_eof_line_stays", cmd::fixed_row_down, 30, 31, 5, 31, 5, 0},

        vertical_case{"center_cursor_down_to_the_middle", cmd::center_cursor, 30, 2, 2, 6, 6, 0},
        vertical_case{"center_cursor_up_to_the_middle", cmd::center_cursor, 30, 20, 9, 17, 6, 0},
        vertical_case{"center_cursor_in_a_short_file_stays", cmd::center_cursor, 4, 2, 2, 2, 2, 0},
        vertical_case{"center_window_on_line_2_keeps_line_1_on_top", cmd::center_window, 30, 2, 2, 2, 2, 1},
        vertical_case{"center_window_down", cmd::center_window, 30, 20, 2, 20, 6, 1},
        vertical_case{"center_window_up", cmd::center_window, 30, 20, 9, 20, 6, 1},
        vertical_case{"center_window_on_the_middle_row_stays", cmd::center_window, 30, 20, 6, 20, 6, 0},
        vertical_case{"center_in_a_window_lower_on_the_screen", cmd::center_cursor, 30, 3, 13, 7, 17, 0, 11, 22}),
    [](const ::testing::TestParamInfo<vertical_case>& p) { return std::string(p.param.name); });
// clang-format on

}  // namespace
}  // namespace jex_test
