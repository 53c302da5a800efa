// Breaking lines: new_line's indentation (indent mode, blank lines above,
// word-wrap margins), split and add line, the end-of-file line, and the rows
// the cursor and the window end on.
#include "editor/commands/line_breaking.h"

#include <gtest/gtest.h>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

// Breaks lines with new_line, add_line, split_line and the wrap variant, and checks the text, the
// line count, the cursor and the screen. The table test covers indentation and trimming on small
// marked texts, where the cursor's place is written into the string. The single tests after it
// cover what needs more setup: the 255 limit, long lines, scrolling, two windows, block numbers
// and a full pool. Most of them finish with records_consistent, so a break that gets the text
// right but leaves the editor's records wrong still fails.
class line_breaking_test : public editor_test {};

// One row of the table: the modes, the command and the marked text before and after. A ~ before
// the | stands for a column past the line's end, so "abc~|" is the text "abc" with the cursor in
// column 4.
struct break_case {
    const char* name;
    // cmd::wrap is not run through the command table; the test calls new_line itself with this
    // number set as the running command.
    int command;  // new_line, add_line, split_line or cmd::wrap
    bool indent_mode;
    bool word_wrap;
    bool trim;
    const char* text;  // the cursor at the '|' (see cursor_marked)
    const char* want;  // the text and the cursor afterwards
};

// Makes gtest report a failing row by name.
std::ostream& operator<<(std::ostream& out, const break_case& c) { return out << c.name; }

class line_breaks : public editor_test, public ::testing::WithParamInterface<break_case> {};

TEST_P(line_breaks, leave_the_text_and_the_cursor_as_they_should) {
    const break_case& c = GetParam();
    modes.indent_mode = c.indent_mode;
    modes.word_wrap = c.word_wrap;
    modes.trim_trailing = c.trim;
    modes.left_margin = 4;
    modes.paragraph_margin = 6;
    const marked_text in = cursor_marked(c.text), want = cursor_marked(c.want);
    file_info* f = add_file(in.text);
    window_info* w = add_window(f, 1, 20);
    place_cursor(w, in.line, static_cast<int>(in.line), in.col);
    const long lines_before = f->line_count;
    state.command = c.command;
    if (c.command == cmd::wrap)
        new_line(w);
    else
        run_command(c.command, w);

    EXPECT_EQ(file_text(f), want.text);
    EXPECT_EQ(f->line_count, lines_before + 1);
    EXPECT_EQ(w->line_number, want.line);
    EXPECT_EQ(w->cursor_row, static_cast<int>(want.line));
    EXPECT_EQ(w->text_col, want.col);
    EXPECT_EQ(w->screen_col, want.col);
    EXPECT_FALSE(state.line_buffer_active);
    EXPECT_TRUE(w->visible);
    EXPECT_TRUE(records_consistent());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, line_breaks,
    ::testing::Values(
        break_case{.name = "indent_takes_the_line_above", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "    abc |def\n", .want = "    abc\n    |def\n"},
        break_case{.name = "no_indent_mode_starts_at_column_0", .command = cmd::new_line, .indent_mode = false, .word_wrap = false, .trim = true,
                   .text = "    abc |def\n", .want = "    abc\n|def\n"},
        break_case{.name = "trailing_blanks_of_the_first_part_go", .command = cmd::new_line, .indent_mode = false, .word_wrap = false, .trim = true,
                   .text = "abc   |def\n", .want = "abc\n|def\n"},
        break_case{.name = "trailing_blanks_stay_without_trim", .command = cmd::new_line, .indent_mode = false, .word_wrap = false, .trim = false,
                   .text = "abc   |def\n", .want = "abc   \n|def\n"},
        break_case{.name = "blank_first_part_looks_further_up", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "  x\n|\n", .want = "  x\n\n~~|\n"},
        break_case{.name = "blank_lines_above_are_skipped", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = false,
                   .text = "    x\n   \n|\n", .want = "    x\n   \n\n    |\n"},
        break_case{.name = "blank_top_line_gives_its_own_blanks", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = false,
                   .text = "   |\n", .want = "   \n   |\n"},
        break_case{.name = "blank_top_line_trimmed_gives_none", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "   |\n", .want = "\n|\n"},
        break_case{.name = "beyond_the_end_breaks_at_the_end", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "  abc~~~~~|\nnext\n", .want = "  abc\n~~|\nnext\n"},
        break_case{.name = "word_wrap_indents_to_the_left_margin", .command = cmd::new_line, .indent_mode = true, .word_wrap = true, .trim = true,
                   .text = "abc |def\n", .want = "abc\n    |def\n"},
        break_case{.name = "word_wrap_after_an_empty_line_uses_the_paragraph_margin", .command = cmd::new_line, .indent_mode = false, .word_wrap = true, .trim = true,
                   .text = "|abc\n", .want = "\n      |abc\n"},
        break_case{.name = "wrap_variant_uses_the_margins_without_word_wrap", .command = cmd::wrap, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "    abc |def\n", .want = "    abc\n    |def\n"},
        break_case{.name = "split_keeps_the_cursor", .command = cmd::split_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "abc |def\n", .want = "abc~|\ndef\n"},
        break_case{.name = "add_line_adds_an_empty_line_below", .command = cmd::add_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "  |  abc\nz\n", .want = "  |  abc\n\nz\n"},
        break_case{.name = "on_the_end_of_file_line", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "a\n|", .want = "a\n\n|"},
        break_case{.name = "in_an_empty_file", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = true,
                   .text = "|", .want = "\n|"},
        break_case{.name = "indented_end_of_file_line_without_trim_is_partial", .command = cmd::new_line, .indent_mode = true, .word_wrap = false, .trim = false,
                   .text = "  a\n|", .want = "  a\n\n  |"},
        break_case{.name = "in_a_partial_last_line", .command = cmd::new_line, .indent_mode = false, .word_wrap = false, .trim = true,
                   .text = "a\nx|y", .want = "a\nx\n|y"}));
// clang-format on

TEST_F(line_breaking_test, indentation_is_cut_to_keep_the_line_within_254) {
    file_info* f = add_file(std::string(10, ' ') + "y\n  " + std::string(251, 'x') + "\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 2);
    run_command(cmd::new_line, w);
    EXPECT_EQ(w->text_col, 3);
    EXPECT_EQ(file_text(f), std::string(10, ' ') + "y\n\n   " + std::string(251, 'x') + "\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_breaking_test, add_line_on_a_line_longer_than_the_buffer_adds_below_all_of_it) {
    // 300 characters with a change of letter at 250, so a line end put in at the buffer's limit
    // instead of at the true end would show up in the text.
    const std::string longline = std::string(250, 'a') + std::string(50, 'b');
    // A complete line, and the same text as a partial last line, which only
    // gets its line end (the end-of-file line is the new empty line).
    const struct {
        std::string text, want;
        // Line ends expected afterwards. The partial line raises the count from 1 to 2 just by
        // getting its own.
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
        // Proves that the warning did appear: without it the Enter would still be waiting.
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
    // Paints the old state first, so that the later cell checks test the update and not a first
    // drawing.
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
        w->visible = v->visible = false;  // the next round has the screen to itself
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

// Uses a pool of 4096 bytes, small enough to fill to the last byte. The file under test is added
// first and the filler behind it, so growth of the first file has to push the filler along.
class full_pool_test : public editor_test {
protected:
    full_pool_test() : editor_test(4096) {}
    // A file behind f that leaves exactly `free` bytes of the pool unused.
    file_info* fill_pool(long free) {
        // The 1 taken off is for the mark that ends a file. With 3000 bytes unused and free = 3,
        // size is 2996: 2995 letters and a line end, and the mark brings it to 2997.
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
        EXPECT_TRUE(w->visible);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(full_pool_test, indentation_takes_only_the_room_left) {
    file_info* f = add_file("        abc def\n");
    // Filled to within 3 bytes. The file's 16 bytes and these 3 make 19; the trimmed first line
    // takes 12, which leaves 7 for the second: "def" with its line end and at most 3 blanks.
    file_info* filler = fill_pool(3);
    const std::string filler_text = file_text(filler);
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 12);
    run_command(cmd::new_line, w);
    // The indentation of 8 does not fit; the text does, whole.
    const std::string text = file_text(f);
    // Searching at position 0 alone makes this a test of the beginning. It is an ASSERT because
    // substr(12) below needs those 12 bytes to exist.
    ASSERT_EQ(text.rfind("        abc\n", 0), 0u) << text;
    const std::string second = text.substr(12);
    // The number of blanks is left open; what counts is that the text after them is complete.
    EXPECT_EQ(second.substr(second.find_first_not_of(' ')), "def\n");
    EXPECT_LT(second.size(), 12u);
    EXPECT_LE(state.text_end, state.pool_end);
    // The filler lies directly behind the growing file, so a miscounted move would damage it
    // first.
    EXPECT_EQ(file_text(filler), filler_text);
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
