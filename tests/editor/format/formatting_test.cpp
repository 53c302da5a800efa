// Formatting from the keys: format paragraph (Alt-F7, Ctrl-B) and format text
// (Alt-N) re-indent, pull up and break the lines of a paragraph; the three
// justification commands (Alt-F8, Alt-F9, Alt-F10) align the cursor line.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/one_file_fixture.h"
#include "editor/text/text_pool.h"

namespace jex_test {
namespace {

using namespace jex;

// The right margin at 29: lines of up to 30 characters fit.
class formatting_test : public one_file_test {
protected:
    void SetUp() override {
        one_file_test::SetUp();
        modes.right_margin = 29;
    }
};

const char* const paragraph =
    "above\n"
    "\n"
    "one two three\n"
    "   four five six seven eight nine ten eleven\n"
    "twelve. thirteen.\n"
    "fourteen\n"
    "\n"
    "after it\n";

const char* const formatted =
    "above\n"
    "\n"
    "  one two three four five six\n"
    "seven eight nine ten eleven\n"
    "twelve. thirteen.  fourteen\n"
    "\n"
    "after it\n";

TEST_F(formatting_test, format_paragraph_works_from_the_first_line_to_the_blank_line) {
    for (const char* keys : {"Alt-F7", "Ctrl-B"}) {
        SCOPED_TRACE(keys);
        open(paragraph, 5, 3);
        press(keys);
        EXPECT_EQ(text(), formatted);
        EXPECT_EQ(f_->line_count, 7);
        EXPECT_EQ(place_of(w_), (cursor_place{5, 5, 3, 0, 3})) << "the cursor stays";
        EXPECT_FALSE(modes.word_wrap) << "word wrap is put back";
        EXPECT_FALSE(state.line_buffer_active);
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_TRUE(records_consistent());
        // The joins saved what they joined, the last one newest.
        EXPECT_EQ(undelete_stack_lines()[0], "fourteen");
        EXPECT_EQ(undelete_stack_lines()[1], "twelve. thirteen.");
    }
}

TEST_F(formatting_test, format_text_starts_at_the_cursor_line) {
    const std::string text_in = "first line of it\n   second line here\nthird\n\nnext\n";
    // Below the paragraph's first line, the cursor line goes to left_margin
    // and the lines above it stay as they are.
    open(text_in, 2, 0);
    press("Alt-N");
    EXPECT_EQ(text(), "first line of it\nsecond line here third\n\nnext\n");
    EXPECT_TRUE(records_consistent());
    // On the first line, to paragraph_margin; a blank after the margin is
    // where the line breaks.
    open(text_in, 1, 0);
    press("Alt-N");
    EXPECT_EQ(text(), "  first line of it second line\nhere third\n\nnext\n");
    EXPECT_EQ(place_of(w_), (cursor_place{1, 1, 0, 0, 0}));
    EXPECT_TRUE(all_windows_drawn_right());
    EXPECT_TRUE(records_consistent());
}

TEST_F(formatting_test, lines_that_cannot_be_formatted_stay_as_they_are) {
    const std::string very_long(300, 'L');
    const std::string left_alone = "Warning: a line too long to format was left as it is: press a key";
    const struct {
        const char* name;
        std::string in, want;
        long line;
        std::string warning;
        int modified;
    } cases[] = {
        // Longer than the line buffer holds: left whole, the rest formatted,
        // and one warning for the two long lines.
        {"line_of_300", "short one\n" + very_long + "\n   tail words\n" + very_long + "\n",
         "  short one\n" + very_long + "\ntail words\n" + very_long + "\n", 1, left_alone, 1},
        // A paragraph already formatted: the file stays unchanged.
        {"line_of_300_alone", "  short one\n" + very_long + "\n", "  short one\n" + very_long + "\n", 1, left_alone, 0},
        {"line_of_255", "  " + std::string(253, 'L') + "\n", "  " + std::string(253, 'L') + "\n", 1, left_alone, 0},
        // A line of 254 is formatted like any other: a word with no break point.
        {"line_of_254", "  " + std::string(252, 'L') + "\n", "  " + std::string(252, 'L') + "\n", 1, "", 0},
        // A word longer than the line: no break point.
        {"long_word", "  " + std::string(40, 'x') + " end\n", "  " + std::string(40, 'x') + " end\n", 1, "", 0},
        // Nothing to format on a blank line or the end-of-file line.
        {"blank_line", "a\n   \nb\n", "a\n   \nb\n", 2, "", 0},
        {"end_of_file_line", "a\n", "a\n", 2, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.in, c.line, 0);
        press("Alt-F7");  // a warning waits for a key the script does not have
        EXPECT_EQ(row_text(w_->bottom_row), c.warning);
        EXPECT_EQ(f_->modified, c.modified);
        EXPECT_EQ(text(), c.want);
        EXPECT_TRUE(records_consistent());
    }
}

// With the pool full, a format or justify that would make the text grow is
// refused and leaves every character where it was, on screen and in the file;
// one that needs no room goes ahead.
TEST_F(formatting_test, format_and_justify_refuse_what_the_full_pool_cannot_take) {
    const std::string no_room = "Warning: not enough memory to format: press a key";
    const struct {
        const char* name;
        const char* keys;
        const char* in;
        int paragraph_margin;
        const char* want;
        const char* warning;
    } cases[] = {
        {"right_justify", "Alt-F9", "one two three.\n", 2, "one two three.\n", no_room.c_str()},
        {"center_justify", "Alt-F10", "one two three.\n", 2, "one two three.\n", no_room.c_str()},
        {"format_paragraph_indent", "Alt-F7", "one two three.\n", 2, "one two three.\n", no_room.c_str()},
        {"format_text_indent", "Alt-N", "one two three.\n", 2, "one two three.\n", no_room.c_str()},
        // Two blanks after the full stop take the room of the line end and one more.
        {"format_join_after_a_full_stop", "Alt-F7", "one two.\nthree\n", 0, "one two.\nthree\n", no_room.c_str()},
        {"format_join_that_fits", "Alt-F7", "one two\nthree\n", 0, "one two three\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        modes.paragraph_margin = c.paragraph_margin;
        open(c.in, 1, 0);
        add_file(std::string(static_cast<std::size_t>(pool_free_bytes()) - 1, 'z'), "filler");
        ASSERT_EQ(pool_free_bytes(), 0);
        press(c.keys);
        EXPECT_EQ(row_text(w_->bottom_row), c.warning);
        const std::string first_line(c.want, std::strchr(c.want, '\n'));
        EXPECT_EQ(cells(w_->top_row, 0, static_cast<int>(first_line.size()) + 1), first_line + " ");
        EXPECT_EQ(text(), c.want);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(formatting_test, a_window_below_the_paragraph_keeps_its_line_number) {
    open(paragraph, 3, 0);
    window_info* below = add_window(f_, 22, 23);
    place_cursor(below, 8, 22, 0);
    state.current_window = w_;
    redraw_screen(w_);
    press("Alt-F7");
    EXPECT_EQ(text(), formatted);
    // The file is one line shorter: line 8 is now the end-of-file line.
    EXPECT_EQ(below->line_number, 8);
    EXPECT_EQ(below->line, f_->file_end - 1);
    EXPECT_TRUE(all_windows_drawn_right());
    EXPECT_TRUE(records_consistent());
}

struct justify_case {
    const char* name;
    const char* keys;
    std::string line, want;
    bool saved;  // the line as it was went on the undelete stack
};

TEST_F(formatting_test, the_justify_commands_align_the_cursor_line) {
    const justify_case cases[] = {
        {"left_removes_blanks", "Alt-F8", "      text", "    text", false},
        {"left_adds_blanks", "Alt-F8", "  text", "    text", true},
        {"left_at_the_margin", "Alt-F8", "    text", "    text", false},
        {"right_adds_blanks", "Alt-F9", "abc", std::string(27, ' ') + "abc", true},
        {"right_at_the_margin", "Alt-F9", std::string(27, ' ') + "abc", std::string(27, ' ') + "abc", false},
        {"right_of_a_long_line_only_takes_its_blanks", "Alt-F9", "   " + std::string(40, 'r'), std::string(40, 'r'),
         true},
        {"right_takes_what_is_needed", "Alt-F9", std::string(10, ' ') + std::string(25, 'r'),
         std::string(5, ' ') + std::string(25, 'r'), true},
        {"center_adds_blanks", "Alt-F10", "abcde", std::string(14, ' ') + "abcde", true},
        {"center_one_character_in_column_0", "Alt-F10", "x", std::string(15, ' ') + "x", true},
        {"center_removes_blanks", "Alt-F10", std::string(30, ' ') + "ab", std::string(16, ' ') + "ab", true},
        {"center_at_the_middle", "Alt-F10", std::string(15, ' ') + "abc", std::string(15, ' ') + "abc", false},
    };
    for (const justify_case& c : cases) {
        SCOPED_TRACE(c.name);
        open("before\n" + c.line + "\nafter\n", 2, 1);
        modes.left_margin = 4;  // the middle between the margins is column 16
        press(c.keys);
        EXPECT_EQ(cursor_text(w_), c.want);
        EXPECT_EQ(state.undelete_count, c.saved ? 1 : -1);
        if (c.saved) {
            EXPECT_EQ(undelete_stack_lines()[0], c.line);
        }
        EXPECT_EQ(place_of(w_), (cursor_place{2, 2, 1, 0, 1}));
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_EQ(text(), "before\n" + c.want + "\nafter\n");
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(formatting_test, justify_refuses_a_line_that_would_grow_too_long_and_skips_blank_lines) {
    for (const char* keys : {"Alt-F8", "Alt-F9", "Alt-F10"}) {
        SCOPED_TRACE(keys);
        open(std::string(252, 'w') + "\n   \n", 1, 0);
        modes.left_margin = 4;
        modes.right_margin = 254;
        press(keys);  // the warning waits for a key the script does not have
        EXPECT_EQ(cells(w_->bottom_row, 0, 46), "Warning: line would be too long.: press a key ");
        EXPECT_EQ(cursor_text(w_), std::string(252, 'w'));
        EXPECT_EQ(state.undelete_count, -1);
        // A blank line: nothing happens (leaving it trims it, as always).
        place_cursor(w_, 2, 2, 0);
        press(keys);
        EXPECT_EQ(cursor_text(w_), "   ");
        EXPECT_EQ(state.undelete_count, -1);
    }
}

TEST_F(formatting_test, center_justify_with_the_initial_margins_centres_on_column_35) {
    open("abcdefg\n", 1, 0);
    modes.right_margin = 71;
    press("Alt-F10");
    EXPECT_EQ(cursor_text(w_).find('d'), 35u);
}

}  // namespace
}  // namespace jex_test
