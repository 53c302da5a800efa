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

struct join_case {
    const char* name;
    int command;
    int indent_mode;
    const char* text;
    long line;
    int col;
    const char* want;
    long want_line;
    int want_col;
    const char* saved;  // the newest line on the undelete stack afterwards ("" none)
};

std::ostream& operator<<(std::ostream& out, const join_case& c) { return out << c.name; }

class joins : public editor_test, public ::testing::WithParamInterface<join_case> {};

TEST_P(joins, leave_the_text_and_the_cursor_as_they_should) {
    const join_case& c = GetParam();
    modes.indent_mode = c.indent_mode;
    modes.trim_trailing = 0;  // the blanks the cases are about stay visible
    file_info* f = add_file(c.text);
    window_info* w = add_window(f, 1, 20);
    place_cursor(w, c.line, static_cast<int>(c.line), c.col);
    run_command(c.command, w);
    store_buffer(w);
    EXPECT_EQ(file_text(f), c.want);
    EXPECT_EQ(w->line_number, c.want_line);
    EXPECT_EQ(w->cursor_row, static_cast<int>(c.want_line));
    EXPECT_EQ(w->text_col, c.want_col);
    EXPECT_EQ(w->screen_col, c.want_col);
    std::vector<std::string> saved = undelete_stack_lines();
    EXPECT_EQ(saved.empty() ? std::string() : saved.front(), c.saved);
    EXPECT_TRUE(records_consistent());
}

INSTANTIATE_TEST_SUITE_P(
    backspace, joins,
    ::testing::Values(
        join_case{"deletes_left_of_the_cursor", cmd::backspace, 1, "abcdef\n", 1, 3, "abdef\n", 1, 2, ""},
        join_case{"beyond_the_end_only_moves", cmd::backspace, 1, "abc\n", 1, 6, "abc\n", 1, 5, ""},
        join_case{"indent_steps_back_to_the_line_above", cmd::backspace, 1, "    x\n        y\n", 2, 8, "    x\n    y\n", 2, 4, ""},
        join_case{"indent_skips_blank_and_deeper_lines", cmd::backspace, 1, "  a\n          b\n\n    c\n", 4, 4,
                  "  a\n          b\n\n  c\n", 4, 2, ""},
        join_case{"indent_on_a_blank_line_beyond_its_end", cmd::backspace, 1, "  x\n      \n", 2, 8, "  x\n  \n", 2, 2, ""},
        join_case{"indent_without_a_shallower_line_steps_one", cmd::backspace, 1, "        y\n", 1, 8, "       y\n", 1, 7, ""},
        join_case{"indent_only_at_the_first_non_blank", cmd::backspace, 1, "    x\n        y z\n", 2, 10, "    x\n        yz\n", 2, 9, ""},
        join_case{"no_indent_mode_steps_one", cmd::backspace, 0, "    x\n        y\n", 2, 8, "    x\n       y\n", 2, 7, ""},
        join_case{"column_0_joins_with_the_line_above", cmd::backspace, 1, "abc\ndef\nghi\n", 2, 0, "abcdef\nghi\n", 1, 3, "abc"},
        join_case{"column_0_of_an_empty_line", cmd::backspace, 1, "abc\n\nghi\n", 2, 0, "abc\nghi\n", 1, 3, "abc"},
        join_case{"column_0_of_the_first_line_changes_nothing", cmd::backspace, 1, "abc\ndef\n", 1, 0, "abc\ndef\n", 1, 0, ""},
        join_case{"end_of_file_line_does_nothing", cmd::backspace, 1, "abc\n", 2, 0, "abc\n", 2, 0, ""}));

INSTANTIATE_TEST_SUITE_P(
    join_line, joins,
    ::testing::Values(
        join_case{"at_the_end", cmd::join_line, 1, "abc\ndef\nghi\n", 1, 3, "abcdef\nghi\n", 1, 3, "abc"},
        join_case{"beyond_the_end_pads", cmd::join_line, 1, "abc\ndef\n", 1, 5, "abc  def\n", 1, 5, "abc"},
        join_case{"inside_drops_the_rest", cmd::join_line, 1, "abcxyz\ndef\n", 1, 3, "abcdef\n", 1, 3, "abcxyz"},
        join_case{"last_line_is_only_cut", cmd::join_line, 1, "abc\ndef\n", 2, 1, "abc\nd\n", 2, 1, "def"},
        join_case{"an_empty_next_line", cmd::join_line, 1, "abc\n\ndef\n", 1, 3, "abc\ndef\n", 1, 3, "abc"},
        join_case{"the_partial_last_line_joins", cmd::join_line, 1, "abc\nxy", 1, 3, "abcxy", 1, 3, "abc"},
        join_case{"delete_char_join_at_the_end", cmd::delete_char_join, 1, "abc\ndef\n", 1, 3, "abcdef\n", 1, 3, "abc"},
        join_case{"delete_char_join_inside_deletes_one", cmd::delete_char_join, 1, "abc\ndef\n", 1, 1, "ac\ndef\n", 1, 1, ""}));

class line_joining_test : public editor_test {};

TEST_F(line_joining_test, lines_that_would_reach_255_are_not_combined) {
    struct case_t {
        int command;
        std::size_t upper, lower;  // lengths of the two lines
        long line;                 // cursor line
        int col;
        bool joined;
    } cases[] = {
        {cmd::join_line, 200, 54, 1, 200, false},  // 200 + 1 + 54 = 255
        {cmd::join_line, 200, 53, 1, 200, true},
        {cmd::join_line, 190, 53, 1, 201, false},  // padded to 201
        {cmd::backspace, 200, 53, 2, 0, false},    // 53 + 2 + 200 = 255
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
        w->visible = 0;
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
        state.line_buffer_active = 0;
        w->visible = 0;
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
    EXPECT_EQ(cells(1, 0, 13), "line 2line 3 ");
    EXPECT_EQ(cells(2, 0, 7), "line 4 ");
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(line_joining_test, a_backspace_that_scrolls_sideways_redraws_the_window) {
    file_info* f = add_file(std::string(100, 'a') + "\n" + std::string(100, 'b') + "\n");
    window_info* w = add_window(f, 1, 5);
    place_cursor(w, 1, 1, 90, 90);  // screen column 0
    redraw_screen(w);
    run_command(cmd::backspace, w);
    EXPECT_EQ(w->text_col, 89);
    EXPECT_EQ(w->first_col, 89);
    main_loop_turn();
    EXPECT_TRUE(all_windows_drawn_right());
}

}  // namespace
}  // namespace jex_test
