// Breaking lines: new_line's indentation (indent mode, blank lines above,
// word-wrap margins), split and add line, the end-of-file line, and the rows
// the cursor and the window end on.
#include <gtest/gtest.h>

#include "editor/commands/line_breaking.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

class line_breaking_test : public editor_test {};

struct break_case {
    const char* name;
    int command;  // new_line, add_line, split_line or cmd::wrap
    int indent_mode;
    int word_wrap;
    int trim;
    const char* text;
    long line;
    int col;
    const char* want;
    long want_line;
    int want_col;
};

std::ostream& operator<<(std::ostream& out, const break_case& c) { return out << c.name; }

class line_breaks : public editor_test, public ::testing::WithParamInterface<break_case> {};

TEST_P(line_breaks, leave_the_text_and_the_cursor_as_they_should) {
    const break_case& c = GetParam();
    modes.indent_mode = c.indent_mode;
    modes.word_wrap = c.word_wrap;
    modes.trim_trailing = c.trim;
    modes.left_margin = 4;
    modes.paragraph_margin = 6;
    file_info* f = add_file(c.text);
    window_info* w = add_window(f, 1, 20);
    place_cursor(w, c.line, static_cast<int>(c.line), c.col);
    const long lines_before = f->line_count;
    state.command = c.command;
    if (c.command == cmd::wrap)
        new_line(w);
    else
        run_command(c.command, w);

    EXPECT_EQ(file_text(f), c.want);
    EXPECT_EQ(f->line_count, lines_before + 1);
    EXPECT_EQ(w->line_number, c.want_line);
    EXPECT_EQ(w->cursor_row, static_cast<int>(c.want_line));
    EXPECT_EQ(w->text_col, c.want_col);
    EXPECT_EQ(w->screen_col, c.want_col);
    EXPECT_EQ(state.line_buffer_active, 0);
    EXPECT_EQ(w->visible, 1);
    EXPECT_TRUE(records_consistent());
}

INSTANTIATE_TEST_SUITE_P(
    table, line_breaks,
    ::testing::Values(
        break_case{"indent_takes_the_line_above", cmd::new_line, 1, 0, 1, "    abc def\n", 1, 8, "    abc\n    def\n", 2, 4},
        break_case{"no_indent_mode_starts_at_column_0", cmd::new_line, 0, 0, 1, "    abc def\n", 1, 8, "    abc\ndef\n", 2, 0},
        break_case{"trailing_blanks_of_the_first_part_go", cmd::new_line, 0, 0, 1, "abc   def\n", 1, 6, "abc\ndef\n", 2, 0},
        break_case{"trailing_blanks_stay_without_trim", cmd::new_line, 0, 0, 0, "abc   def\n", 1, 6, "abc   \ndef\n", 2, 0},
        break_case{"blank_first_part_looks_further_up", cmd::new_line, 1, 0, 1, "  x\n\n", 2, 0, "  x\n\n\n", 3, 2},
        break_case{"blank_lines_above_are_skipped", cmd::new_line, 1, 0, 0, "    x\n   \n\n", 3, 0, "    x\n   \n\n    \n", 4, 4},
        break_case{"blank_top_line_gives_its_own_blanks", cmd::new_line, 1, 0, 0, "   \n", 1, 3, "   \n   \n", 2, 3},
        break_case{"blank_top_line_trimmed_gives_none", cmd::new_line, 1, 0, 1, "   \n", 1, 3, "\n\n", 2, 0},
        break_case{"beyond_the_end_breaks_at_the_end", cmd::new_line, 1, 0, 1, "  abc\nnext\n", 1, 10, "  abc\n\nnext\n", 2, 2},
        break_case{"word_wrap_indents_to_the_left_margin", cmd::new_line, 1, 1, 1, "abc def\n", 1, 4, "abc\n    def\n", 2, 4},
        break_case{"word_wrap_after_an_empty_line_uses_the_paragraph_margin", cmd::new_line, 0, 1, 1, "abc\n", 1, 0, "\n      abc\n", 2, 6},
        break_case{"wrap_variant_uses_the_margins_without_word_wrap", cmd::wrap, 1, 0, 1, "    abc def\n", 1, 8, "    abc\n    def\n", 2, 4},
        break_case{"split_keeps_the_cursor", cmd::split_line, 1, 0, 1, "abc def\n", 1, 4, "abc\ndef\n", 1, 4},
        break_case{"add_line_adds_an_empty_line_below", cmd::add_line, 1, 0, 1, "    abc\nz\n", 1, 2, "    abc\n\nz\n", 1, 2},
        break_case{"on_the_end_of_file_line", cmd::new_line, 1, 0, 1, "a\n", 2, 0, "a\n\n", 3, 0},
        break_case{"in_an_empty_file", cmd::new_line, 1, 0, 1, "", 1, 0, "\n", 2, 0},
        break_case{"indented_end_of_file_line_without_trim_is_partial", cmd::new_line, 1, 0, 0, "  a\n", 2, 0, "  a\n\n  ", 3, 2},
        break_case{"in_a_partial_last_line", cmd::new_line, 0, 0, 1, "a\nxy", 2, 1, "a\nx\ny", 3, 0}));

TEST_F(line_breaking_test, indentation_is_cut_to_keep_the_line_within_255) {
    file_info* f = add_file(std::string(10, ' ') + "y\n  " + std::string(251, 'x') + "\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 2);
    run_command(cmd::new_line, w);
    EXPECT_EQ(w->text_col, 4);
    EXPECT_EQ(file_text(f), std::string(10, ' ') + "y\n\n    " + std::string(251, 'x') + "\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_breaking_test, add_line_on_a_line_longer_than_the_buffer_adds_below_all_of_it) {
    const std::string longline = std::string(250, 'a') + std::string(50, 'b');
    // A complete line, and the same text as a partial last line, which only
    // gets its line end (the end-of-file line is the new empty line).
    const struct {
        std::string text, want;
        long want_lines;
    } cases[] = {
        {"top\n" + longline + "\nnext\n", "top\n" + longline + "\n\nnext\n", 4},
        {"top\n" + longline, "top\n" + longline + "\n", 2},
    };
    for (const auto& c : cases) {
        file_info* f = add_file(c.text, c.want);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 2, 2, 7);
        keys_.keys("Enter");  // answers the warning of loading the long line
        run_command(cmd::add_line, w);
        EXPECT_TRUE(keys_.script_done());
        EXPECT_EQ(file_text(f), c.want);
        EXPECT_EQ(f->line_count, c.want_lines);
        EXPECT_EQ(place_of(w), (cursor_place{2, 2, 7, 0, 7}));
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(line_breaking_test, at_the_bottom_row_the_window_scrolls) {
    file_info* f = add_file(numbered_lines(6));
    window_info* w = add_window(f, 1, 3);
    place_cursor(w, 3, 3, 5);
    redraw_screen(w);
    run_command(cmd::new_line, w);
    EXPECT_EQ(w->cursor_row, 3);
    EXPECT_EQ(w->line_number, 4);
    EXPECT_EQ(f->redraw, redraw_all);
    main_loop_turn();
    EXPECT_EQ(cells(1, 0, 6), "line 2");
    EXPECT_EQ(cells(2, 0, 6), "line  ");
    EXPECT_EQ(cells(3, 0, 6), "3     ");
    EXPECT_TRUE(all_windows_drawn_right());

    // Split at the bottom row: the first part moves up a row, the new line below.
    place_cursor(w, 7, 3, 5);  // "line 6"
    redraw_screen(w);
    run_command(cmd::split_line, w);
    EXPECT_EQ(w->line_number, 7);
    EXPECT_EQ(w->cursor_row, 2);
    main_loop_turn();
    EXPECT_EQ(cells(2, 0, 6), "line  ");
    EXPECT_EQ(cells(3, 0, 6), "6     ");
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(line_breaking_test, the_screen_is_right_after_each_way_of_breaking) {
    for (int command : {cmd::new_line, cmd::add_line, cmd::split_line}) {
        SCOPED_TRACE(command);
        file_info* f = add_file("first line\nsecond line\nthird line\n", "f" + std::to_string(command));
        window_info* w = add_window(f, 1, 8);
        window_info* v = add_window(f, 10, 14);
        place_cursor(v, 3, 12, 0);
        state.current_window = w;
        place_cursor(w, 2, 2, 6);
        redraw_screen(w);
        run_command(command, w);
        main_loop_turn();
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_TRUE(records_consistent());
        w->visible = v->visible = 0;  // the next round has the screen to itself
    }
}

TEST_F(line_breaking_test, the_block_below_the_break_keeps_its_lines) {
    file_info* f = add_file(numbered_lines(8));
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 4, 4, 0);
    run_command(cmd::mark_line_block, w);
    place_cursor(w, 5, 5, 0);
    run_command(cmd::mark_line_block, w);
    // Enter at the end of line 3 and in the middle of it: lines 4-5 move down.
    place_cursor(w, 3, 3, 6);
    run_command(cmd::new_line, w);
    EXPECT_EQ(f->block_begin_line, 5);
    EXPECT_EQ(f->block_end_line, 6);
    place_cursor(w, 3, 3, 2);
    run_command(cmd::new_line, w);
    EXPECT_EQ(f->block_begin_line, 6);
    EXPECT_EQ(f->block_end_line, 7);
    // Inside the block a break keeps the numbers.
    place_cursor(w, 6, 6, 2);
    run_command(cmd::new_line, w);
    EXPECT_EQ(f->block_begin_line, 6);
    EXPECT_EQ(f->block_end_line, 7);
}

class full_pool_test : public editor_test {
protected:
    full_pool_test() : editor_test(4096) {}
    // A file behind f that leaves exactly `free` bytes of the pool unused.
    file_info* fill_pool(long free) {
        long size = static_cast<long>(state.pool_end - state.text_end) - free - 1;
        return add_file(std::string(static_cast<std::size_t>(size - 1), 'z') + "\n", "filler");
    }
};

TEST_F(full_pool_test, a_line_end_that_does_not_fit_is_refused) {
    file_info* f = add_file("abc\n");
    fill_pool(0);
    window_info* w = add_window(f, 1, 10);
    for (int command : {cmd::new_line, cmd::add_line, cmd::split_line}) {
        place_cursor(w, 1, 1, 1);
        EXPECT_EQ(warning_of(command, w), "Warning: not enough memory to add a line: press a key");
        EXPECT_EQ(file_text(f), "abc\n");
        EXPECT_EQ(f->line_count, 1);
        EXPECT_EQ(w->visible, 1);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(full_pool_test, indentation_takes_only_the_room_left) {
    file_info* f = add_file("        abc def\n");
    file_info* filler = fill_pool(3);
    const std::string filler_text = file_text(filler);
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 12);
    run_command(cmd::new_line, w);
    // The indentation of 8 does not fit; the text does, whole.
    const std::string text = file_text(f);
    ASSERT_EQ(text.rfind("        abc\n", 0), 0u) << text;
    const std::string second = text.substr(12);
    EXPECT_EQ(second.substr(second.find_first_not_of(' ')), "def\n");
    EXPECT_LT(second.size(), 12u);
    EXPECT_LE(state.text_end, state.pool_end);
    EXPECT_EQ(file_text(filler), filler_text);
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
