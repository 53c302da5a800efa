// goto_position: a target inside the window moves the cursor row; one
// outside scrolls the view with the cursor row kept; finds from F5, F6 and
// the replaces centre a line that lands on the window's edge.
#include "editor/commands/goto_position.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

// Checks where goto_position puts the cursor and the view for a given text position. The table
// test builds a window of ten rows on 30 lines, sets the running command, makes one call and
// compares line, row, column and redraw request. The command matters because the same jump ends on
// a different row depending on which one is running. A separate test covers sideways scrolling and
// a last line without a line end.
struct goto_case {
    const char* name;
    long line;  // cursor start, window rows 1-10, 30 lines
    int row;
    long target_line;  // the position: this line ...
    int target_col;    // ... and column
    int command;       // the command running goto_position
    long want_line;
    int want_row;
    // 0 when the cursor moves within the view, 1 when the view has to scroll.
    int want_redraw;
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const goto_case& c) { return out << c.name; }

class goto_position_moves : public editor_test, public ::testing::WithParamInterface<goto_case> {};

TEST_P(goto_position_moves, put_the_cursor_on_the_position) {
    const goto_case& c = GetParam();
    file_info* f = add_file(numbered_lines(30));
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, c.line, c.row, 0);
    // Set before the call, since goto_position depends on it to decide about centring.
    state.command = c.command;

    goto_position(w, line_start(f, c.target_line) + c.target_col);

    EXPECT_EQ(w->line_number, c.want_line);
    EXPECT_EQ(w->cursor_row, c.want_row);
    EXPECT_EQ(w->text_col, c.target_col);
    EXPECT_EQ(f->redraw, c.want_redraw);
    EXPECT_EQ(state.command, c.command) << "the command is put back after centring";
    EXPECT_TRUE(records_consistent());
}

constexpr int goto_line_command = cmd::goto_line, find_forward = cmd::find_forward, find_backward = cmd::find_backward,
              repeat_f5 = cmd::repeat_find_forward, repeat_alt_f5 = cmd::repeat_find_forward_alt_f5,
              repeat_f6 = cmd::repeat_find_backward, repeat_alt_f6 = cmd::repeat_find_backward_alt_f6,
              replace_forward = cmd::replace_forward, replace_backward = cmd::replace_backward;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, goto_position_moves,
    ::testing::Values(
        goto_case{"same_line", 5, 5, 5, 3, goto_line_command, 5, 5, 0},
        goto_case{"down_inside_the_window", 2, 2, 7, 3, goto_line_command, 7, 7, 0},
        goto_case{"down_outside_the_window_keeps_the_row", 2, 2, 25, 1, goto_line_command, 25, 2, 1},
        goto_case{"up_inside_the_window", 20, 8, 15, 0, goto_line_command, 15, 3, 0},
        goto_case{"up_outside_the_window_keeps_the_row", 20, 5, 10, 4, goto_line_command, 10, 5, 1},
        goto_case{"up_near_the_file_start_pulls_the_row_up", 20, 5, 2, 0, goto_line_command, 2, 2, 1},
        goto_case{"onto_the_end_of_file_line", 2, 2, 31, 0, goto_line_command, 31, 2, 1},
        goto_case{"scrolled_to_the_bottom_row_by_f5_centres", 10, 10, 25, 0, repeat_f5, 25, 6, 1},
        goto_case{"scrolled_to_the_top_row_by_f6_centres", 20, 1, 5, 0, repeat_f6, 5, 5, 1},
        goto_case{"scrolled_by_replace_forward_centres", 10, 10, 25, 0, replace_forward, 25, 6, 1},
        goto_case{"scrolled_by_replace_backward_centres", 20, 1, 10, 0, replace_backward, 10, 6, 1},
        goto_case{"scrolled_by_alt_f5_does_not_centre", 10, 10, 25, 0, repeat_alt_f5, 25, 10, 1},
        goto_case{"scrolled_by_alt_f6_does_not_centre", 20, 1, 10, 0, repeat_alt_f6, 10, 1, 1},
        goto_case{"scrolled_by_a_prompted_find_does_not_centre", 10, 10, 25, 0, find_forward, 25, 10, 1},
        goto_case{"scrolled_by_a_prompted_find_backward_does_not_centre", 20, 1, 10, 0, find_backward, 10, 1, 1},
        goto_case{"f5_inside_the_window_to_the_bottom_row_does_not_centre", 2, 2, 10, 0, repeat_f5, 10, 10, 0}),
    [](const ::testing::TestParamInfo<goto_case>& p) { return std::string(p.param.name); });
// clang-format on

using goto_position_columns = editor_test;

TEST_F(goto_position_columns, a_far_column_scrolls_the_view_and_a_last_line_without_line_end_counts) {
    file_info* f = add_file(std::string(150, 'a') + "\nmiddle\nno line end");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 0);

    // Column 120 does not fit on 80 columns, so the view shifts until it is the last one shown:
    // 120 - 79 = 41.
    goto_position(w, f->text_start + 120);
    EXPECT_EQ(place_of(w),
              (cursor_place{.line_number = 1, .cursor_row = 1, .text_col = 120, .first_col = 41, .screen_col = 79}));

    // The mark is the last byte, at file_end - 1, so the text "end" begins three bytes before it.
    // Fields left out of the expected place are 0, so the view must also scroll back to the first
    // column.
    goto_position(w, f->file_end - 4);  // the 'e' of "end" on the last line
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 3, .cursor_row = 3, .text_col = 8, .screen_col = 8}));
    EXPECT_TRUE(records_consistent());

    goto_position(w, f->file_end - 1);  // the mark: past the last line's text
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 3, .cursor_row = 3, .text_col = 11, .screen_col = 11}));
}

}  // namespace
}  // namespace jex_test
