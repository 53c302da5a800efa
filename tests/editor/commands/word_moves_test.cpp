// word_left and word_right: a table of starting places in one text and the
// places each move must reach, across line ends and at the file's ends.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

// Line 3 is empty; line 4 holds a byte above 127 between two letters; line 6
// is the end-of-file line.
const char* const word_text =
    "alpha beta\n"
    "  gamma_1, delta\n"
    "\n"
    "x.y caf\xE9"
    "b\n"
    "last\n";

struct word_case {
    const char* name;
    int command;
    long line;
    int col;
    long want_line;
    int want_col;
};

// Gives GoogleTest a readable name for the parameter in failure messages.
std::ostream& operator<<(std::ostream& out, const word_case& c) { return out << c.name; }

class word_moves : public editor_test, public ::testing::WithParamInterface<word_case> {};

TEST_P(word_moves, reach_the_first_character_of_the_word) {
    const word_case& c = GetParam();
    file_info* f = add_file(word_text);
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, c.line, static_cast<int>(c.line), c.col);
    redraw_screen(w);

    run_command(c.command, w);

    EXPECT_EQ(w->line_number, c.want_line);
    EXPECT_EQ(w->cursor_row, static_cast<int>(c.want_line)) << "the whole file is in the window";
    EXPECT_EQ(w->text_col, c.want_col);
    // The window is not scrolled sideways, so the screen column equals the text column.
    EXPECT_EQ(w->screen_col, c.want_col);
    EXPECT_TRUE(records_consistent());
    // The move must have drawn its own changes, which is what makes the screen check below
    // meaningful.
    EXPECT_EQ(f->redraw, 0);
    EXPECT_TRUE(window_drawn_right(w)) << "old cursor line plain, new one highlighted";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, word_moves,
    ::testing::Values(
        word_case{"right_from_a_word_start", cmd::word_right, 1, 0, 1, 6},
        word_case{"right_from_inside_a_word", cmd::word_right, 1, 2, 1, 6},
        word_case{"right_from_the_last_word_of_a_line", cmd::word_right, 1, 6, 2, 2},
        word_case{"right_over_digits_and_underscore", cmd::word_right, 2, 2, 2, 11},
        word_case{"right_over_an_empty_line", cmd::word_right, 2, 11, 4, 0},
        word_case{"right_over_punctuation", cmd::word_right, 4, 0, 4, 2},
        word_case{"right_over_a_high_byte", cmd::word_right, 4, 4, 4, 8},
        word_case{"right_from_beyond_the_line_end", cmd::word_right, 1, 40, 2, 2},
        word_case{"right_from_the_last_word_of_the_file", cmd::word_right, 5, 0, 5, 0},
        word_case{"right_from_inside_the_last_word", cmd::word_right, 5, 2, 5, 2},
        word_case{"right_on_the_end_of_file_line", cmd::word_right, 6, 0, 6, 0},
        word_case{"left_from_the_first_word_of_a_line", cmd::word_left, 2, 2, 1, 6},
        word_case{"left_from_a_word_start", cmd::word_left, 1, 6, 1, 0},
        word_case{"left_from_inside_a_word_to_the_word_before", cmd::word_left, 1, 8, 1, 0},
        word_case{"left_over_an_empty_line", cmd::word_left, 4, 0, 2, 11},
        word_case{"left_over_a_high_byte", cmd::word_left, 4, 8, 4, 4},
        word_case{"left_from_beyond_the_line_end", cmd::word_left, 1, 40, 1, 6},
        word_case{"left_from_the_end_of_file_line", cmd::word_left, 6, 0, 5, 0},
        word_case{"left_in_the_first_word_of_the_file", cmd::word_left, 1, 2, 1, 2},
        word_case{"left_at_the_file_start", cmd::word_left, 1, 0, 1, 0}),
    [](const ::testing::TestParamInfo<word_case>& p) { return std::string(p.param.name); });
// clang-format on

using word_walks = editor_test;

TEST_F(word_walks, cross_a_long_stretch_without_words_and_scroll_there) {
    std::string text = "first\n" + std::string(20000, '\n') + "  next\n";
    file_info* f = add_file(text);
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 0);

    run_command(cmd::word_right, w);
    EXPECT_EQ(w->line_number, 20002);
    EXPECT_EQ(w->cursor_row, 1) << "the target line takes the cursor's row";
    EXPECT_EQ(w->text_col, 2);
    EXPECT_EQ(f->redraw & redraw_current, redraw_current);
    EXPECT_TRUE(records_consistent());

    f->redraw = redraw_none;
    run_command(cmd::word_left, w);
    EXPECT_EQ(w->line_number, 1);
    EXPECT_EQ(w->cursor_row, 1);
    EXPECT_EQ(w->text_col, 0);
    EXPECT_TRUE(records_consistent());
}

// The files before and after in the pool are not part of the walk.
TEST_F(word_walks, stay_inside_their_file) {
    add_file("before words\n", "a.txt");
    // The dots fill columns 2 to 4 and no word character is in the line. Words exist in the
    // neighbouring files on both sides, so a walk that ran past either end of this file would find
    // one and move the cursor.
    file_info* f = add_file("  ...  \n", "b.txt");
    add_file("after words\n", "c.txt");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 4);
    run_command(cmd::word_left, w);
    // Compares the four values in one go: a search that fails must leave line, row and both
    // columns as they were, not at the point where it gave up.
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 1, .cursor_row = 1, .text_col = 4, .screen_col = 4}));
    run_command(cmd::word_right, w);
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 1, .cursor_row = 1, .text_col = 4, .screen_col = 4}));
}

}  // namespace
}  // namespace jex_test
