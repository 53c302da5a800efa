// Joining lines: backspace (its indent-mode back step and its join at column
// 0) and join line with the cursor inside and beyond the line.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

// Joins lines with backspace at column 0, with join_line and with delete_char_join, and steps back
// through indentation with backspace. One table type and one test body serve two lists of cases:
// the cursor is marked in the text, the command runs, and the stored text, the cursor and the
// newest undelete entry are compared. The single tests then look at the length limit, the modified
// flag and the redrawing after a scroll. Results may still be in the line buffer, so the tests
// store it before they read the file's text.
struct join_case {
    const char* name;
    int command;
    bool indent_mode;
    const char* text;   // the cursor at the '|' (see cursor_marked)
    const char* want;   // the text and the cursor afterwards
    const char* saved;  // the newest line on the undelete stack afterwards ("" none)
};

// Makes gtest name the row in a failure.
std::ostream& operator<<(std::ostream& out, const join_case& c) { return out << c.name; }

class joins : public editor_test, public ::testing::WithParamInterface<join_case> {};

TEST_P(joins, leave_the_text_and_the_cursor_as_they_should) {
    const join_case& c = GetParam();
    modes.indent_mode = c.indent_mode;
    modes.trim_trailing = false;  // the blanks the cases are about stay visible
    const marked_text in = cursor_marked(c.text), want = cursor_marked(c.want);
    file_info* f = add_file(in.text);
    window_info* w = add_window(f, 1, 20);
    place_cursor(w, in.line, static_cast<int>(in.line), in.col);
    run_command(c.command, w);
    store_buffer(w);
    EXPECT_EQ(file_text(f), want.text);
    EXPECT_EQ(w->line_number, want.line);
    EXPECT_EQ(w->cursor_row, static_cast<int>(want.line));
    EXPECT_EQ(w->text_col, want.col);
    EXPECT_EQ(w->screen_col, want.col);
    std::vector<std::string> saved = undelete_stack_lines();
    EXPECT_EQ(saved.empty() ? std::string() : saved.front(), c.saved);
    EXPECT_TRUE(records_consistent());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    backspace, joins,
    ::testing::Values(
        join_case{.name = "deletes_left_of_the_cursor", .command = cmd::backspace, .indent_mode = true,
                  .text = "abc|def\n", .want = "ab|def\n", .saved = ""},
        join_case{.name = "beyond_the_end_only_moves", .command = cmd::backspace, .indent_mode = true,
                  .text = "abc~~~|\n", .want = "abc~~|\n", .saved = ""},
        join_case{.name = "indent_steps_back_to_the_line_above", .command = cmd::backspace, .indent_mode = true,
                  .text = "    x\n        |y\n", .want = "    x\n    |y\n", .saved = ""},
        join_case{.name = "indent_skips_blank_and_deeper_lines", .command = cmd::backspace, .indent_mode = true,
                  .text = "  a\n          b\n\n    |c\n", .want = "  a\n          b\n\n  |c\n", .saved = ""},
        join_case{.name = "indent_on_a_blank_line_beyond_its_end", .command = cmd::backspace, .indent_mode = true,
                  .text = "  x\n      ~~|\n", .want = "  x\n  |\n", .saved = ""},
        join_case{.name = "indent_without_a_shallower_line_steps_one", .command = cmd::backspace, .indent_mode = true,
                  .text = "        |y\n", .want = "       |y\n", .saved = ""},
        join_case{.name = "indent_only_at_the_first_non_blank", .command = cmd::backspace, .indent_mode = true,
                  .text = "    x\n        y |z\n", .want = "    x\n        y|z\n", .saved = ""},
        join_case{.name = "no_indent_mode_steps_one", .command = cmd::backspace, .indent_mode = false,
                  .text = "    x\n        |y\n", .want = "    x\n       |y\n", .saved = ""},
        join_case{.name = "column_0_joins_with_the_line_above", .command = cmd::backspace, .indent_mode = true,
                  .text = "abc\n|def\nghi\n", .want = "abc|def\nghi\n", .saved = "abc"},
        join_case{.name = "column_0_of_an_empty_line", .command = cmd::backspace, .indent_mode = true,
                  .text = "abc\n|\nghi\n", .want = "abc|\nghi\n", .saved = "abc"},
        join_case{.name = "column_0_of_the_first_line_changes_nothing", .command = cmd::backspace, .indent_mode = true,
                  .text = "|abc\ndef\n", .want = "|abc\ndef\n", .saved = ""},
        join_case{.name = "end_of_file_line_does_nothing", .command = cmd::backspace, .indent_mode = true,
                  .text = "abc\n|", .want = "abc\n|", .saved = ""}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    join_line, joins,
    ::testing::Values(
        join_case{.name = "at_the_end", .command = cmd::join_line, .indent_mode = true,
                  .text = "abc|\ndef\nghi\n", .want = "abc|def\nghi\n", .saved = "abc"},
        join_case{.name = "beyond_the_end_pads", .command = cmd::join_line, .indent_mode = true,
                  .text = "abc~~|\ndef\n", .want = "abc  |def\n", .saved = "abc"},
        join_case{.name = "inside_drops_the_rest", .command = cmd::join_line, .indent_mode = true,
                  .text = "abc|xyz\ndef\n", .want = "abc|def\n", .saved = "abcxyz"},
        join_case{.name = "last_line_is_only_cut", .command = cmd::join_line, .indent_mode = true,
                  .text = "abc\nd|ef\n", .want = "abc\nd|\n", .saved = "def"},
        join_case{.name = "an_empty_next_line", .command = cmd::join_line, .indent_mode = true,
                  .text = "abc|\n\ndef\n", .want = "abc|\ndef\n", .saved = "abc"},
        join_case{.name = "the_partial_last_line_joins", .command = cmd::join_line, .indent_mode = true,
                  .text = "abc|\nxy", .want = "abc|xy", .saved = "abc"},
        join_case{.name = "delete_char_join_at_the_end", .command = cmd::delete_char_join, .indent_mode = true,
                  .text = "abc|\ndef\n", .want = "abc|def\n", .saved = "abc"},
        join_case{.name = "delete_char_join_inside_deletes_one", .command = cmd::delete_char_join, .indent_mode = true,
                  .text = "a|bc\ndef\n", .want = "a|c\ndef\n", .saved = ""}));
// clang-format on

class line_joining_test : public editor_test {};

TEST_F(line_joining_test, lines_that_would_reach_255_are_not_combined) {
    struct case_t {
        int command;
        std::size_t upper, lower;  // lengths of the two lines
        long line;                 // cursor line
        int col;
        bool joined;
    } cases[] = {
        {cmd::join_line, 200, 54, 1, 200, false},                                            // 200 + 1 + 54 = 255
        {cmd::join_line, 200, 53, 1, 200, true},  {cmd::join_line, 190, 53, 1, 201, false},  // padded to 201
        {cmd::backspace, 200, 53, 2, 0, false},                                              // 53 + 2 + 200 = 255
        {cmd::backspace, 200, 52, 2, 0, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " " << c.upper << " " << c.lower);
        const std::string text = std::string(c.upper, 'u') + "\n" + std::string(c.lower, 'l') + "\n";
        file_info* f = add_file(text, "f");
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, c.line, static_cast<int>(c.line), c.col, c.col > 79 ? c.col - 79 : 0);
        if (c.joined) {
            run_command(c.command, w);
            EXPECT_EQ(f->line_count, 1);
        } else {
            EXPECT_EQ(warning_of(c.command, w), "Warning: cannot combine lines: press a key");
            EXPECT_EQ(f->modified, 0) << "a refusal changes nothing";
            store_buffer(w);
            EXPECT_EQ(file_text(f), text);
            EXPECT_EQ(f->line_count, 2);
        }
        EXPECT_TRUE(records_consistent());
        w->visible = false;
    }
}

TEST_F(line_joining_test, backspace_marks_the_file_changed_even_where_no_text_changes) {
    struct case_t {
        long line;
        int col;
        int modified;
    } cases[] = {{1, 0, 1}, {1, 9, 1}, {3, 0, 0}};  // line 1 start, beyond its end, end-of-file line
    for (const case_t& c : cases) {
        file_info* f = add_file("abc\ndef\n");
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, c.line, static_cast<int>(c.line), c.col);
        run_command(cmd::backspace, w);
        EXPECT_EQ(f->modified, c.modified) << c.line << ":" << c.col;
        state.line_buffer_active = false;
        w->visible = false;
    }
}

TEST_F(line_joining_test, backspace_join_on_the_top_row_scrolls_and_redraws) {
    file_info* f = add_file(numbered_lines(5));
    window_info* w = add_window(f, 1, 4);
    place_cursor(w, 3, 1, 0);  // line 3 on the top row
    redraw_screen(w);
    run_command(cmd::backspace, w);
    EXPECT_EQ(w->line_number, 2);
    EXPECT_EQ(w->cursor_row, 1);
    EXPECT_EQ(w->text_col, 6);
    main_loop_turn();
    // Thirteen cells: twelve of joined text and a blank, which shows that nothing of the old row
    // is left behind it.
    EXPECT_EQ(cells(1, 0, 13), "line 2line 3 ");
    EXPECT_EQ(cells(2, 0, 7), "line 4 ");
    EXPECT_TRUE(all_windows_drawn_right());
}

// Column 90 is the first one shown, so the step to 89 leaves the view on the left. The view
// follows by one column, which shifts the row of b as well, so redrawing the cursor line alone
// would not be enough.
TEST_F(line_joining_test, a_backspace_that_scrolls_sideways_redraws_the_window) {
    file_info* f = add_file(std::string(100, 'a') + "\n" + std::string(100, 'b') + "\n");
    window_info* w = add_window(f, 1, 5);
    place_cursor(w, 1, 1, 90, 90);  // screen column 0
    redraw_screen(w);
    run_command(cmd::backspace, w);
    EXPECT_EQ(w->text_col, 89);
    // The cursor is again in the first shown column: the view moves just as far as it must.
    EXPECT_EQ(w->first_col, 89);
    main_loop_turn();
    EXPECT_TRUE(all_windows_drawn_right());
}

}  // namespace
}  // namespace jex_test
