// Goto line (through the command table: it has no key) and bracket matching
// (Ctrl-]): where the cursor lands, the scroll, and the cases that leave the
// cursor alone.
#include <gtest/gtest.h>

#include <string>

#include "editor/command_table.h"
#include "editor/commands/paren_balance.h"
#include "editor/editor_state.h"
#include "editor/keys/read_key.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"

namespace jex_test {
namespace {

using namespace jex;

// Runs two cursor commands on small texts and compares the cursor, the scroll and the warnings
// with what is expected. The goto tests queue the answer as keys and then start the command
// directly, while the bracket tests queue Ctrl-] and let a turn of the main loop find the command.
// Both fixtures rely on the scripted keys of editor_test, so keys have to be queued before the
// code that reads them runs. A cursor_place lists line, row, text column, first shown column and
// screen column, in that order.
class goto_line_test : public editor_test {
protected:
    // Types the answer for the command's prompt and runs goto_line from the
    // command table; returns the warning it showed ("" for none).
    std::string go(window_info* w, const char* answer) {
        keys_.type(answer).keys("Enter");
        return warning_of(cmd::goto_line, w);
    }
};

TEST_F(goto_line_test, has_no_key_and_goes_to_the_start_of_the_line) {
    for (int code = 0x100; code <= 0x1D7; ++code) EXPECT_NE(key_to_command(code), cmd::goto_line) << code;

    window_info* w = open_text(numbered_lines(100));
    place_cursor(w, 3, w->top_row + 2, 4);
    // Cleared so that the check further down sees just what goto_line itself asks for.
    w->file->redraw = redraw_none;
    EXPECT_EQ(go(w, "10"), "");
    EXPECT_EQ(place_of(w), (cursor_place{10, w->top_row + 9, 0, 0, 0})) << "inside the window: no scroll";
    EXPECT_EQ(w->file->redraw, 0);

    // Leading blanks, a plus sign and letters after the digits do not spoil the number: this reads
    // as 80.
    EXPECT_EQ(go(w, "  +80xyz"), "");
    EXPECT_EQ(w->line_number, 80);
    EXPECT_EQ(w->cursor_row, w->top_row + 9) << "below the window: the line takes the cursor's row";
    EXPECT_EQ(w->file->redraw & redraw_current, redraw_current);

    EXPECT_EQ(go(w, "1"), "");
    EXPECT_EQ(place_of(w), (cursor_place{1, w->top_row, 0, 0, 0}));
    EXPECT_TRUE(records_consistent());
}

TEST_F(goto_line_test, numbers_outside_the_file_are_refused) {
    window_info* w = open_text(numbered_lines(120));
    place_cursor(w, 5, w->top_row + 4, 2);
    for (const char* answer : {"0", "121", "-3", "", "abc", "99999999999"}) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(go(w, answer), "Warning: must be in the range 1 - 120: press a key");
        EXPECT_EQ(place_of(w), (cursor_place{5, w->top_row + 4, 2, 0, 2}));
    }
    keys_.type("7").keys("Esc");
    run_command(cmd::goto_line, w);
    EXPECT_EQ(w->line_number, 5);

    window_info* empty = open_text("", "empty.txt");
    // With no lines the upper limit is 0, so even 1 is refused.
    EXPECT_EQ(go(empty, "1"), "Warning: must be in the range 1 - 0: press a key");
}

class brackets_test : public editor_test {
protected:
    void press_ctrl_bracket() {
        keys_.keys("Ctrl-RightBracket");
        main_loop_turn();
    }
};

TEST_F(brackets_test, a_bracket_jumps_to_its_partner_and_back) {
    struct jump {
        const char* line;
        int from, to;
    };
    // clang-format off
    const jump jumps[] = {
        {"a (b (c) d) e", 2, 10}, {"a (b (c) d) e", 10, 2},
        {"a (b (c) d) e", 5, 7},  {"x [ ( ] ) y", 4, 8},  // a [ ... ] between does not count
        {"x [ ( ] ) y", 2, 6},    {"{ \"}\" }", 0, 3},    // quotes are not looked at
        {"a ( b", 2, 2},                                  // no partner: the cursor stays
        {"a ) b", 2, 2},          {"a b c", 1, 1},        // not a bracket
    };
    // clang-format on
    for (const jump& j : jumps) {
        SCOPED_TRACE(::testing::Message() << j.line << " from " << j.from);
        // The fixture is rebuilt by hand for each row, because gtest sets it up once per test, not
        // once per loop round.
        TearDown();
        SetUp();
        window_info* w = open_text(std::string("before\n") + j.line + "\nafter\n");
        place_cursor(w, 2, w->top_row + 1, j.from);
        press_ctrl_bracket();
        EXPECT_EQ(place_of(w), (cursor_place{2, w->top_row + 1, j.to, 0, j.to}));
    }
}

TEST_F(brackets_test, matching_crosses_lines_treats_nul_as_text_and_ignores_the_line_end) {
    window_info* w = open_text(std::string("f(a,\n  b\0c,\n  (d))\n(\n", 20));
    press_ctrl_bracket();
    EXPECT_EQ(place_of(w), (cursor_place{1, w->top_row, 0, 0, 0})) << "on f: nothing";
    place_cursor(w, 1, w->top_row, 1);
    press_ctrl_bracket();
    EXPECT_EQ(place_of(w), (cursor_place{3, w->top_row + 2, 5, 0, 5})) << "past the NUL to the last )";
    press_ctrl_bracket();
    EXPECT_EQ(place_of(w), (cursor_place{1, w->top_row, 1, 0, 1}));

    place_cursor(w, 4, w->top_row + 3, 0);
    pool_pos open = w->line;
    // With no partner to find, match_forward hands back the position it started from.
    EXPECT_EQ(match_forward(open, '(', ')'), open) << "the file's end mark ends the scan";
    place_cursor(w, 1, w->top_row, 9);  // beyond the end of the line
    press_ctrl_bracket();
    EXPECT_EQ(w->text_col, 9);
    EXPECT_TRUE(records_consistent());
}

TEST_F(brackets_test, a_partner_below_the_window_scrolls_it) {
    std::string text = "(\n";
    for (int i = 0; i < 60; ++i) text += "line\n";
    text += ")\n";
    window_info* w = open_text(text);
    press_ctrl_bracket();
    EXPECT_EQ(w->line_number, 62);
    EXPECT_EQ(w->cursor_row, w->top_row);
    EXPECT_TRUE(window_drawn_right(w));
}

}  // namespace
}  // namespace jex_test
