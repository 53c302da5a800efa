// Word wrap while typing: a word typed across the right margin moves down
// with the cursor, text pushed across it moves while the cursor stays, the
// line the moved text lands on pulls the next one up, and words longer than
// the space between the margins stay where they are.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/one_file_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

// n characters of words of four letters, one blank apart, not ending in a blank.
std::string words(int n) {
    std::string s;
    for (int i = 0; static_cast<int>(s.size()) < n; ++i) s += i % 5 == 4 ? ' ' : static_cast<char>('a' + i % 5);
    s.resize(static_cast<std::size_t>(n));
    if (!s.empty() && s.back() == ' ') s.back() = 'z';
    return s;
}

class word_wrap_test : public one_file_test {
protected:
    void SetUp() override {
        one_file_test::SetUp();
        modes.word_wrap = true;
    }
};

TEST_F(word_wrap_test, a_word_typed_across_the_margin_moves_down_with_the_cursor) {
    const std::string start = words(68) + " ";  // the next character goes in column 69
    const struct {
        const char* name;
        std::string typed, want;
        long line;
        int col;
    } cases[] = {
        {"last_letter_in_column_71_fits", "wor", start + "wor\n", 1, 72},
        {"last_letter_in_column_72_moves", "word", words(68) + "\nword\n", 2, 4},
        {"the_rest_of_the_word_follows", "wordier", words(68) + "\nwordier\n", 2, 7},
        {"the_next_word_starts_on_the_new_line", "word and", words(68) + "\nword and\n", 2, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(start + "\n", 1, 69);
        type(c.typed);
        EXPECT_EQ(w_->line_number, c.line);
        EXPECT_EQ(w_->text_col, c.col);
        EXPECT_EQ(w_->screen_col, c.col);
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_EQ(text(), c.want);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(word_wrap_test, the_new_line_starts_at_the_left_margin) {
    modes.left_margin = 4;
    modes.right_margin = 39;
    // Also from the first line of a paragraph the wrapped word goes to left_margin.
    open("\n    " + words(32) + " \n", 2, 37);
    type("wrap");
    EXPECT_EQ(text(), "\n    " + words(32) + "\n    wrap\n");
    EXPECT_EQ(place_of(w_), (cursor_place{3, 3, 8, 0, 8}));
    EXPECT_TRUE(records_consistent());
}

TEST_F(word_wrap_test, a_blank_typed_at_the_margin_moves_the_rest_of_the_line_down) {
    const std::string first = words(70) + "q";  // columns 0 to 70
    open(first + "tail of it\n", 1, 71);
    type(" ");
    EXPECT_EQ(place_of(w_), (cursor_place{1, 1, 72, 0, 72})) << "the cursor stays";
    EXPECT_TRUE(all_windows_drawn_right());
    EXPECT_EQ(text(), first + "\ntail of it\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(word_wrap_test, text_pushed_across_the_margin_moves_down) {
    const std::string line = words(66) + " tailw";  // 72 characters: it fits
    // Typing early in the line: the last word moves, the cursor stays.
    open(line + "\n", 1, 10);
    type("XY");
    EXPECT_EQ(place_of(w_), (cursor_place{1, 1, 12, 0, 12}));
    EXPECT_EQ(text(), line.substr(0, 10) + "XY" + words(66).substr(10) + "\ntailw\n");
    EXPECT_TRUE(records_consistent());
    // Typing inside the word that crosses the margin: it moves with the cursor.
    open(line + "\n", 1, 70);
    type("X");
    EXPECT_EQ(place_of(w_), (cursor_place{2, 2, 4, 0, 4}));
    EXPECT_EQ(text(), words(66) + "\ntaiXlw\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(word_wrap_test, a_word_longer_than_the_line_never_wraps) {
    for (const std::string& indent : {std::string(), std::string("  ")}) {
        SCOPED_TRACE(indent.size());
        open(indent + "\n", 1, static_cast<int>(indent.size()));
        type(std::string(90, 'x'));
        EXPECT_EQ(w_->line_number, 1);
        EXPECT_EQ(text(), indent + std::string(90, 'x') + "\n") << "no empty line is left above it";
    }
}

TEST_F(word_wrap_test, the_wrapped_word_pulls_a_short_next_line_up) {
    const std::string start = words(68) + " ";
    const struct {
        const char* name;
        std::string typed, next, want;
        std::vector<std::string> saved;  // the undelete stack, newest first
    } cases[] = {
        {"one_blank_between", "word", "  next line", words(68) + "\nword next line\n", {"  next line", "word"}},
        {"two_after_a_full_stop", "end.", "next one", words(68) + "\nend.  next one\n", {"next one", "end."}},
        {"a_line_that_does_not_fit_stays", "word", words(70), words(68) + "\nword\n" + words(70) + "\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(start + "\n" + c.next + "\n\nafter\n", 1, 69);
        type(c.typed);
        EXPECT_EQ(place_of(w_), (cursor_place{2, 2, 4, 0, 4}));
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_EQ(text(), c.want + "\nafter\n");
        // The join saved the wrapped line and the text it took in.
        EXPECT_EQ(undelete_stack_lines(), c.saved);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(word_wrap_test, the_wrap_runs_also_after_no_more_room_to_add) {
    // 253 characters, the cursor one beyond their end: typing would make 255.
    const std::string line = words(248) + " last";
    open(line + "\n", 1, 254);
    keys_.type("x").keys("Esc");  // Esc answers the warning
    main_loop_turn();
    EXPECT_TRUE(keys_.script_done());
    store_buffer(w_);
    const std::string t = file_text(f_);
    EXPECT_EQ(t.find('x'), std::string::npos);
    EXPECT_EQ(t.substr(t.rfind('\n', t.size() - 2) + 1), "last\n") << "the last word moved down";
    EXPECT_EQ(f_->line_count, 2);
    EXPECT_EQ(place_of(w_), (cursor_place{2, 2, 5, 0, 5}));
    EXPECT_TRUE(records_consistent());
}

TEST_F(word_wrap_test, typing_on_wraps_line_after_line) {
    open("\n", 1, 0);
    const std::string sentence = "The quick brown fox jumps over the lazy dog. ";
    std::string typed;
    for (int i = 0; i < 6; ++i) typed += sentence;
    type(typed);
    const std::string want =
        "The quick brown fox jumps over the lazy dog. The quick brown fox jumps\n"
        "over the lazy dog. The quick brown fox jumps over the lazy dog. The\n"
        "quick brown fox jumps over the lazy dog. The quick brown fox jumps over\n"
        "the lazy dog. The quick brown fox jumps over the lazy dog.\n";
    EXPECT_EQ(text(), want);
    EXPECT_EQ(w_->line_number, 4);
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
