// The nine switches and the four number prompts, from their keys: each
// change shows at once in its status-line field, the prompts offer the
// current value, and values out of range are refused.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/help_screen.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/search/skip_tables.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "platform/pc/text_screen.h"

namespace jex_test {
namespace {

using namespace jex;

// Setting keys go through the main loop, and the tests compare the resulting mode values with the
// cells on the screen. press queues key names and then calls main_loop_turn, which works through
// the whole script, so one call can carry several keys along with the answers to their prompts.
// When a prompt or warning finds no key left, it stays on the window's bottom row and can be read
// there. modes and state are shared with the editor code, so a test that runs many cases resets
// modes before each.
class settings_test : public editor_test {
protected:
    void press(std::string_view names) {
        keys_.keys(names);
        main_loop_turn();
    }
    std::string status(int col, int count) { return cells(state.status_row, col, count); }
};

// The mode is read through a function because its value is needed afresh after each press;
// converting to int lets flags and enumerations share one table.
struct switch_case {
    const char* key;
    std::function<int()> mode;  // the mode's value as a number
    int col;
    const char* before;  // the field at the initial value
    const char* after;   // and after one press
};

TEST_F(settings_test, each_switch_flips_its_mode_and_its_field) {
    window_info* w = open_text("text\n");
    draw_status_line();
    const switch_case cases[] = {
        {"Ins", [] { return int{modes.insert_mode}; }, 79, "i", "o"},
        {"Alt-I", [] { return int{modes.indent_mode}; }, 24, "Indent", "      "},
        {"Alt-V", [] { return int{modes.word_wrap}; }, 56, "  ", "WW"},
        {"Ctrl-F3", [] { return int{modes.line_ending}; }, 60, "CRLF", "LF  "},
        {"Ctrl-F4", [] { return int{modes.trim_trailing}; }, 66, "T", " "},
        {"Alt-Z", [] { return modes.omit_eof_mark; }, 77, " ", "Z"},
        {"Ctrl-F1", [] { return int{modes.cursor_sync}; }, 78, " ", "X"},
        {"Ctrl-F5", [] { return int{state.search_case}; }, 32, "Ignore", "Match "},
    };
    for (const switch_case& c : cases) {
        SCOPED_TRACE(c.key);
        const int initial = c.mode();
        const int width = static_cast<int>(std::string(c.before).size());
        EXPECT_EQ(status(c.col, width), c.before);
        press(c.key);
        EXPECT_NE(c.mode(), initial);
        EXPECT_EQ(status(c.col, width), c.after);
        press(c.key);
        EXPECT_EQ(c.mode(), initial);
        EXPECT_EQ(status(c.col, width), c.before);
    }
    // Values the switches never set themselves: the two that switch between
    // 1 and 2 take 1 from any other value.
    modes.word_wrap = true;
    press("Alt-V");
    EXPECT_FALSE(modes.word_wrap);
    w->file->line_ending = static_cast<line_ending_mode>(0);
    press("Ctrl-F3");
    EXPECT_EQ(modes.line_ending, 1);
    state.search_case = static_cast<search_case_mode>(7);
    press("Ctrl-F5");
    EXPECT_EQ(state.search_case, 1);
    EXPECT_EQ(w->file->modified, 0);
}

TEST_F(settings_test, insert_sets_the_cursor_shape_and_eol_redraws_every_window) {
    window_info* w = open_text("ab\ncd\n");
    press("Ctrl-V");
    EXPECT_EQ(plat::screen().cursor_shape, state.overwrite_cursor);
    press("Ins");
    EXPECT_EQ(plat::screen().cursor_shape, state.insert_cursor);
    press("Ctrl-F2");
    EXPECT_TRUE(modes.show_eol);
    EXPECT_EQ(cells(w->top_row, 0, 3), "ab\x11") << "the main loop drew the window with the line-end symbol";
    EXPECT_EQ(cells(w->top_row + 1, 0, 3), "cd\x11");
}

TEST_F(settings_test, the_search_case_switch_rebuilds_the_tables_of_a_defined_pattern) {
    window_info* w = open_text("xx Abba abba\n");
    state.find_pattern = "abba";
    state.pattern_undefined = 0;
    // The pattern is set directly and not through the find prompt, so the skip tables have to be
    // built by hand before F5 can use them.
    build_skip_tables();
    press("F5");
    EXPECT_EQ(w->text_col, 3);
    // The cursor goes back to column 0 so that the second search passes "Abba" at column 3 again.
    // It must now skip it and stop at 8.
    place_cursor(w, 1, w->top_row, 0);
    press("Ctrl-F5 F5");
    EXPECT_EQ(w->text_col, 8) << "now only the lower-case one";

    state.pattern_undefined = -1;
    // A planted value: if the switch rebuilt the tables without a pattern, the 99 would be
    // overwritten.
    state.forward_skip['q'] = 99;
    press("Ctrl-F5");
    EXPECT_EQ(state.forward_skip['q'], 99) << "no pattern: only the field changes";
}

TEST_F(settings_test, the_tab_prompt_asks_again_until_the_interval_is_usable) {
    window_info* w = open_text("text\n");
    press("Alt-T");
    EXPECT_EQ(cells(w->bottom_row, 0, 16), "Tab interval: 8 ");
    // 40 is too long, 0 and -3 too small; each warning is answered with a key.
    keys_.keys("Alt-T").type("40").keys("Enter Space").type("0").keys("Enter Space").type("-3").keys("Enter");
    // The last warning gets no key, so it stays on the row, and the refused answers leave the
    // interval at 8.
    main_loop_turn();
    EXPECT_EQ(cells(w->bottom_row, 0, 43), "Warning: tab size too small: press a key   ");
    EXPECT_EQ(modes.tab_size, 8);
    keys_.keys("Alt-T").type("40").keys("Enter");
    main_loop_turn();
    EXPECT_EQ(cells(w->bottom_row, 0, 42), "Warning: tab size too long: press a key   ");
    // A leading blank and a plus sign are accepted, and reading stops at the first character that
    // is no digit, so " +12abc" gives 12.
    keys_.keys("Alt-T").type("40").keys("Enter Space").type(" +12abc").keys("Enter");
    main_loop_turn();
    EXPECT_EQ(modes.tab_size, 12);
    // Esc drops the typed 5 and keeps 12.
    keys_.keys("Alt-T").type("5").keys("Esc");
    main_loop_turn();
    EXPECT_EQ(modes.tab_size, 12);
}

// What is typed counts from 1 and what is stored counts from 0, so typing 10 for the left margin
// is expected as 9.
struct margin_case {
    const char* name;
    const char* key;
    const char* typed;
    int left, right, paragraph;  // afterwards, 0-based
    const char* warning;         // "" for none
};

// The left margin must be at least 1 and less than the right one, the right one at most 256 and
// greater than the left, and the paragraph margin less than the right. A new right margin is not
// compared with the paragraph margin: typing 2 stores 1 although the paragraph margin is 2.
// Refused input leaves the three values as they were.
TEST_F(settings_test, margins_are_asked_for_one_based_and_checked_against_each_other) {
    const margin_case cases[] = {
        {"right_72_is_the_initial_71", "Ctrl-F7", "72", 0, 71, 2, ""},
        {"right_256_is_the_largest", "Ctrl-F7", "256", 0, 255, 2, ""},
        {"right_above_256", "Ctrl-F7", "257", 0, 71, 2, "Right margin out of range."},
        {"right_not_right_of_left", "Ctrl-F7", "1", 0, 71, 2, "Right margin out of range."},
        {"right_left_of_the_paragraph_is_accepted", "Ctrl-F7", "2", 0, 1, 2, ""},
        {"left_0", "Ctrl-F6", "0", 0, 71, 2, "Left margin out of range."},
        {"left_equal_to_the_right", "Ctrl-F6", "72", 0, 71, 2, "Left margin out of range."},
        {"left_10", "Ctrl-F6", "10", 9, 71, 2, ""},
        {"paragraph_5", "Ctrl-F8", "5", 0, 71, 4, ""},
        {"paragraph_not_numeric", "Ctrl-F8", "x", 0, 71, 2, "Paragraph margin out of range."},
        {"paragraph_at_the_right", "Ctrl-F8", "72", 0, 71, 2, "Paragraph margin out of range."},
    };
    window_info* w = open_text("text\n");
    for (const margin_case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the initial margins 0, 71 and 2, so the order of the rows does not
        // matter.
        modes = mode_flags{};
        redraw_screen(w);  // no row left over from the case before
        keys_.keys(c.key).type(c.typed).keys("Enter");
        main_loop_turn();
        EXPECT_EQ(modes.left_margin, c.left);
        EXPECT_EQ(modes.right_margin, c.right);
        EXPECT_EQ(modes.paragraph_margin, c.paragraph);
        std::string row = cells(w->bottom_row, 0, 80);
        // On a blank row find_last_not_of returns npos, and adding 1 wraps it to 0. The whole row
        // is then erased and equals the empty string expected without a warning.
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, *c.warning ? "Warning: " + std::string(c.warning) + ": press a key" : "");
        // The row is taken as the command left it and then compared with a full redraw, which
        // shows whether the command updated its own field.
        std::string line = cells(state.status_row, 0, 80);
        draw_status_line();
        EXPECT_EQ(line, cells(state.status_row, 0, 80)) << "the field shows the value";
    }
    modes = mode_flags{};
    // With no answer in the script the prompt stays on the row, so its offered value can be read:
    // the stored 0, 71 and 2 appear as 1, 72 and 3.
    auto prompt_row = [&](const char* key) {
        press(key);
        std::string row = cells(w->bottom_row, 0, 80);
        return row.erase(row.find_last_not_of(' ') + 1);
    };
    EXPECT_EQ(prompt_row("Ctrl-F6"), "Enter new left margin (must be less than right margin) : 1");
    EXPECT_EQ(prompt_row("Ctrl-F7"), "Enter new right margin (must be greater than left margin) : 72");
    EXPECT_EQ(prompt_row("Ctrl-F8"), "Enter paragraph margin (must be less than right margin) : 3");
}

TEST_F(settings_test, a_shorter_margin_leaves_no_old_digit_on_the_status_line) {
    open_text("text\n");
    draw_status_line();
    keys_.keys("Ctrl-F6").type("10").keys("Enter Ctrl-F6").type("2").keys("Enter");
    keys_.keys("Ctrl-F8").type("10").keys("Enter Ctrl-F8").type("2").keys("Enter");
    main_loop_turn();
    // The literal is split because a hex escape takes in all the hex digits that follow; written
    // together, the 2 would become part of the escape.
    EXPECT_EQ(cells(state.status_row, 40, 3),
              "\xB5"
              "2 ");
    EXPECT_EQ(cells(state.status_row, 51, 5), "\x14=2  ");
}

TEST_F(settings_test, a_left_margin_of_three_digits_keeps_its_field_whole) {
    open_text("text\n");
    draw_status_line();
    auto margin = [&](const char* key, const char* typed) {
        keys_.keys(key).type(typed).keys("Enter");
        main_loop_turn();
        return cells(state.status_row, 40, 9);
    };
    // The right margin goes up first, since a left margin of 200 would be refused while the right
    // one is 72.
    margin("Ctrl-F7", "250");
    EXPECT_EQ(margin("Ctrl-F6", "200"),
              "\xB5"
              "200 250\xC6");
    EXPECT_EQ(margin("Ctrl-F7", "240"),
              "\xB5"
              "200 240\xC6")
        << "the right margin leaves the left one alone";
    // Three cells are kept for the left margin, so 5 has to be followed by two blanks over the old
    // 200 for the right margin to stay in place.
    EXPECT_EQ(margin("Ctrl-F6", "5"),
              "\xB5"
              "5   240\xC6")
        << "no digit of the longer margin is left";
}

TEST_F(settings_test, the_help_screen_names_the_keys_of_find_the_switches_and_the_settings) {
    std::string help;
    // Exactly 80 characters are taken from each row, and the line end after them keeps a label
    // from matching across two rows. In the labels # stands for Shift, ^ for Ctrl and @ for Alt.
    for (int r = 0; r < help_rows; ++r) help += std::string(help_row_text(r), 80) + "\n";
    for (const char* label : {"#F5 - find forward",         "#F6 - find backward",
                              "F5 - repeat find forward",   "F6 - repeat find backward",
                              "#F7 - replace forward",      "#F8 - replace backward",
                              "^F1 - toggle cursor sync",   "^F2 - toggle eol",
                              "^F3 - toggle CRLF",          "^F4 - toggle trim",
                              "^F5 - toggle search case",   "@V - toggle word wrap",
                              "@I - toggle indent mode",    "@Z - toggle ^Z at eof",
                              "Ins - toggle insert",        "@T  - set tabs",
                              "^F6 - set left margin",      "^F7 - set right margin",
                              "^F8 - set paragraph margin", "^]  - paren balance"})
        EXPECT_NE(help.find(label), std::string::npos) << label;
}

}  // namespace
}  // namespace jex_test
