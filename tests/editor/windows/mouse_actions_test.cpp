// The mouse in the main loop: a left click places the cursor in a window's
// text and makes that window current, a click on a header makes its window
// current, the wheel scrolls the window under the pointer three rows.
#include "editor/windows/mouse_actions.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"

namespace jex_test {
namespace {

using namespace jex;

class mouse_actions_test : public editor_test {
protected:
    // Sixty lines in two windows: rows 1-11 and, current, rows 13-23.
    void two_windows() {
        upper_ = open_text(numbered_lines(60), "sixty.txt");
        go_to_line(upper_, 11, 11);
        run_command(cmd::split_window, upper_);
        lower_ = state.current_window;
        main_loop_turn();
    }
    void click(int row, int col) {
        keys_.mouse(plat::mouse_left, row, col).mouse(0, row, col);
        main_loop_turn();
    }
    window_info* upper_ = nullptr;
    window_info* lower_ = nullptr;
};

TEST_F(mouse_actions_test, a_click_in_the_text_puts_the_cursor_there_in_that_window) {
    two_windows();
    ASSERT_EQ(upper_->bottom_row, 11);
    ASSERT_EQ(lower_->top_row, 13);
    long lower_top_line = lower_->line_number - (lower_->cursor_row - lower_->top_row);

    click(5, 3);  // line 5 of the upper window
    EXPECT_EQ(state.current_window, upper_);
    EXPECT_EQ(place_of(upper_), (cursor_place{5, 5, 3, 0, 3}));
    EXPECT_EQ(plat::screen().cursor_row, 5);
    EXPECT_EQ(plat::screen().cursor_col, 3);

    click(20, 70);  // beyond the line's end: the cursor may stand there
    EXPECT_EQ(state.current_window, lower_);
    EXPECT_EQ(place_of(lower_), (cursor_place{lower_top_line + 7, 20, 70, 0, 70}));

    click(state.status_row, 10);  // the status line: nothing
    EXPECT_EQ(state.current_window, lower_);
    EXPECT_EQ(place_of(lower_), (cursor_place{lower_top_line + 7, 20, 70, 0, 70}));
    EXPECT_TRUE(records_consistent());
}

TEST_F(mouse_actions_test, a_click_below_the_text_stops_on_the_end_of_file_line) {
    window_info* w = open_text("one\ntwo\nthree\n");
    click(20, 2);
    EXPECT_EQ(place_of(w), (cursor_place{4, 4, 2, 0, 2}));
}

TEST_F(mouse_actions_test, a_click_on_a_header_makes_its_window_current_and_moves_nothing) {
    two_windows();
    cursor_place before = place_of(upper_);
    click(0, 40);
    EXPECT_EQ(state.current_window, upper_);
    EXPECT_EQ(place_of(upper_), before);
    EXPECT_EQ(plat::screen().cursor_row, before.cursor_row);
}

TEST_F(mouse_actions_test, the_wheel_scrolls_the_window_under_the_pointer_and_keeps_the_typing) {
    two_windows();
    type_text(lower_, "typed ");  // in the line buffer until the cursor leaves the line
    keys_.wheel(1, 4, 10);
    main_loop_turn();
    EXPECT_EQ(state.current_window, lower_);
    EXPECT_EQ(cells(1, 0, 7), "line 4 ");
    EXPECT_EQ(cells(11, 0, 8), "line 14 ");
    keys_.wheel(-1, 4, 10).wheel(-1, 4, 10);
    main_loop_turn();
    EXPECT_EQ(cells(1, 0, 7), "line 1 ");
    EXPECT_TRUE(all_windows_drawn_right());
    std::string text = file_text(lower_->file);
    EXPECT_NE(text.find("typed line " + std::to_string(lower_->line_number) + "\n"), std::string::npos);
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
