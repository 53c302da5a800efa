// Moves along the cursor line and the horizontal view: a table of starting
// columns and the columns each command must leave, on an 80-column screen
// with text columns 0-254.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_buffer.h"

namespace jex_test {
namespace {

using namespace jex;

// One row of the table: where the cursor and view start, and what the command must leave. The
// starting text_col may lie beyond the end of the line, as with column 5 on "abc". In every row
// want_screen_col equals want_text_col minus want_first_col.
struct column_case {
    const char* name;
    int command;
    std::string line;  // the cursor line's text
    int text_col;
    int first_col;
    int want_text_col;
    int want_first_col;
    int want_screen_col;
    int want_redraw;
};

// GoogleTest finds this operator when it prints a parameter, so a failure shows the row's name
// instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const column_case& c) { return out << c.name; }

class column_moves : public editor_test, public ::testing::WithParamInterface<column_case> {};

// Panning moves text and view by 80 columns: 5 with view 0 becomes 85 with view 80. At the limits
// it is cut short: 200 with view 150 would pass 254, so it ends at 254 with view 175, the last
// screen column. To the left, 100 with view 50 becomes 20 with view 0, while column 30 is too near
// the start to move and only the view goes back to 0.
TEST_P(column_moves, leave_the_columns_the_command_gives) {
    const column_case& c = GetParam();
    file_info* f = add_file(c.line + "\nsecond line\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, c.text_col, c.first_col);

    run_command(c.command, w);

    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 1,
                                         .cursor_row = 1,
                                         .text_col = c.want_text_col,
                                         .first_col = c.want_first_col,
                                         .screen_col = c.want_screen_col}));
    // The table wants 1 wherever the view shifts, and also in every home row, even when first_col
    // stays at 0. A plain move within the view wants 0.
    EXPECT_EQ(f->redraw, c.want_redraw);
}

// At 300 characters the line runs past the last text column, so its end cannot be reached:
// end_of_line stops at 254, and the view starts at 254 - 79 = 175 to keep that column on the
// screen.
const std::string long_line(300, 'x');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, column_moves,
    ::testing::Values(
        column_case{"right", cmd::cursor_right, "abc", 5, 0, 6, 0, 6, 0},
        column_case{"right_at_the_screen_edge_scrolls", cmd::cursor_right, "abc", 79, 0, 80, 1, 79, 1},
        column_case{"right_stops_at_254", cmd::cursor_right, long_line, 254, 175, 254, 175, 79, 0},
        column_case{"left", cmd::cursor_left, "abc", 5, 0, 4, 0, 4, 0},
        column_case{"left_at_column_0_stays", cmd::cursor_left, "abc", 0, 0, 0, 0, 0, 0},
        column_case{"left_at_the_screen_edge_scrolls", cmd::cursor_left, "abc", 10, 10, 9, 9, 0, 1},
        column_case{"view_right", cmd::view_right, "abc", 5, 0, 6, 1, 5, 1},
        column_case{"view_right_stops_at_254", cmd::view_right, long_line, 254, 175, 254, 175, 79, 0},
        column_case{"view_left_unscrolled_is_cursor_left", cmd::view_left, "abc", 5, 0, 4, 0, 4, 0},
        column_case{"view_left", cmd::view_left, "abc", 20, 10, 19, 9, 10, 1},
        column_case{"pan_right", cmd::pan_right, "abc", 5, 0, 85, 80, 5, 1},
        column_case{"pan_right_to_254", cmd::pan_right, "abc", 174, 100, 254, 180, 74, 1},
        column_case{"pan_right_past_254_holds_there", cmd::pan_right, "abc", 200, 150, 254, 175, 79, 1},
        column_case{"pan_left", cmd::pan_left, "abc", 100, 90, 20, 10, 10, 1},
        column_case{"pan_left_view_stops_at_0", cmd::pan_left, "abc", 100, 50, 20, 0, 20, 1},
        column_case{"pan_left_near_the_start_unscrolls", cmd::pan_left, "abc", 30, 10, 30, 0, 30, 1},
        column_case{"pan_left_near_the_start_unscrolled_stays", cmd::pan_left, "abc", 30, 0, 30, 0, 30, 0},
        column_case{"end_of_line", cmd::end_of_line, "abcdef", 0, 0, 6, 0, 6, 0},
        column_case{"end_of_line_from_beyond_the_end", cmd::end_of_line, "abcdef", 40, 0, 6, 0, 6, 0},
        column_case{"end_of_a_line_longer_than_254", cmd::end_of_line, long_line, 0, 0, 254, 175, 79, 1},
        column_case{"end_of_line_scrolls_back_to_the_end", cmd::end_of_line, "abc", 12, 10, 3, 3, 0, 1},
        column_case{"home_to_the_first_non_blank", cmd::home, "    abc", 7, 0, 4, 0, 4, 1},
        column_case{"home_again_to_column_0", cmd::home, "    abc", 4, 0, 0, 0, 0, 1},
        column_case{"home_from_column_0", cmd::home, "    abc", 0, 0, 4, 0, 4, 1},
        column_case{"home_on_a_blank_line", cmd::home, "      ", 3, 0, 0, 0, 0, 1},
        column_case{"home_on_an_empty_line", cmd::home, "", 5, 0, 0, 0, 0, 1},
        column_case{"home_from_a_scrolled_view", cmd::home, "    abc", 100, 90, 4, 0, 4, 1}),
    [](const ::testing::TestParamInfo<column_case>& p) { return std::string(p.param.name); });
// clang-format on

using column_moves_buffer = editor_test;

TEST_F(column_moves_buffer, home_and_end_read_the_edited_line_not_the_pool) {
    file_info* f = add_file("abcdefgh\n");
    window_info* w = add_window(f, 1, 10);
    load_line_buffer(w->line, w->bottom_row);
    std::strcpy(state.line_buffer, "  xy\n\x1A");  // the line as edited so far

    run_command(cmd::end_of_line, w);
    EXPECT_EQ(w->text_col, 4);
    run_command(cmd::home, w);
    EXPECT_EQ(w->text_col, 2);
    EXPECT_TRUE(state.line_buffer_active) << "moves along the line keep the buffer";
    EXPECT_EQ(file_text(f), "abcdefgh\n");
}

TEST_F(column_moves_buffer, home_and_end_on_the_end_of_file_line_go_to_column_0) {
    file_info* f = add_file("abc\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 7);
    run_command(cmd::end_of_line, w);
    EXPECT_EQ(w->text_col, 0);
    // The cursor is put back at column 7 because end_of_line has already left it at 0, where home
    // would pass without moving.
    place_cursor(w, 2, 2, 7);
    run_command(cmd::home, w);
    EXPECT_EQ(w->text_col, 0);
}

}  // namespace
}  // namespace jex_test
