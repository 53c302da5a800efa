// The main loop: redrawing what commands asked for, dispatch, the indicator.
#include "editor/main_loop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/command_numbers.h"
#include "editor/command_table.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/support/editor_fixture.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// run_editor is driven by scripted keys, and the tests look at the cells, cursor and state it
// leaves. When the script is empty the loop throws plat::script_used_up as it asks for the next
// key, so the work due before that key is already done and can be checked. Files and windows are
// set up first, and where old cells matter the screen is drawn before the change. One test leaves
// through state.quit_requested instead, and then run_editor returns.
class main_loop_test : public editor_test {
protected:
    // Runs the loop until the key script is used up.
    void run() { EXPECT_THROW(run_editor(), plat::script_used_up); }
};

TEST_F(main_loop_test, windows_are_redrawn_as_their_file_asks) {
    file_info* f = add_file("alpha\nbeta\n", "f.txt");
    window_info* upper = add_window(f, 1, 5);
    window_info* lower = add_window(f, 7, 11);
    window_info* w = add_window(f, 13, 17);  // current
    (void)upper;
    (void)lower;
    redraw_screen(w);
    // The text changes behind the screen's back.
    std::memcpy(f->text_start, "ALPHA", 5);

    // The window added last is the current one, so this flag covers the upper two. The loop resets
    // it after drawing, and the second run has to set it again.
    f->redraw = redraw_others;
    run();
    EXPECT_EQ(cells(1, 0, 5), "ALPHA");
    EXPECT_EQ(cells(7, 0, 5), "ALPHA");
    EXPECT_EQ(cells(13, 0, 5), "alpha");  // the current window was not asked for
    EXPECT_EQ(f->redraw, 0);

    f->redraw = redraw_current;
    run();
    EXPECT_EQ(cells(13, 0, 5), "ALPHA");
}

TEST_F(main_loop_test, the_cursor_and_the_header_position_are_set_before_each_key) {
    file_info* f = add_file("one\ntwo\nthree\n", "f.txt");
    window_info* w = add_window(f, 3, 10);
    go_to_line(w, 3, 5);
    w->text_col = w->screen_col = 4;
    f->modified = 1;
    run();
    EXPECT_EQ(plat::screen().cursor_row, 5);
    EXPECT_EQ(plat::screen().cursor_col, 4);
    EXPECT_EQ(cells(2, 68, 12), "         3:5");
    EXPECT_EQ(cells(2, 4, 1), "*");
}

TEST_F(main_loop_test, unmapped_keys_do_nothing_and_a_key_clears_the_search_indicator) {
    file_info* f = add_file("text\n", "f.txt");
    window_info* w = add_window(f, 1, 10);
    redraw_screen(w);
    show_search_indicator(indicator_wrapped, state.status_colour);
    state.indicator_shown = true;
    std::string before = cells(1, 0, 80);
    keys_.keys("Alt-F3 Ctrl-Shift-6");
    run();
    EXPECT_EQ(state.key, key_ctrl_char_base + 0x1E);  // Ctrl-^
    EXPECT_EQ(state.command, 0);
    EXPECT_EQ(cells(1, 0, 80), before);
    EXPECT_FALSE(state.indicator_shown);
    EXPECT_EQ(cells(24, 67, 10), std::string(10, ' '));
}

TEST_F(main_loop_test, ctrl_backslash_redraws_the_whole_screen) {
    file_info* f = add_file("shown again\n", "f.txt");
    add_window(f, 1, 10);
    state.file_count = 1;
    state.window_count = 1;
    keys_.keys("Ctrl-Backslash");
    run();
    EXPECT_EQ(state.command, 94);
    EXPECT_EQ(cells(1, 0, 11), "shown again");
    EXPECT_EQ(cells(0, 5, 5), "f.txt");
    EXPECT_EQ(cells(24, 1, 3), "F=1");
}

TEST_F(main_loop_test, when_the_last_window_is_gone_the_screen_is_cleared) {
    write_row(5, "something");
    plat::set_cursor_position(7, 7);
    state.quit_requested = true;
    run_editor();
    EXPECT_EQ(cells(5, 0, 9), std::string(9, ' '));
    EXPECT_EQ(plat::screen().cursor_row, 0);
    EXPECT_EQ(plat::screen().cursor_col, 0);
}

TEST(command_table_test, every_command_number_has_a_routine) {
    // Number 0, which unmapped keys give, needs an entry too.
    for (int i = 0; i < cmd::count; ++i) EXPECT_NE(command_table[i], nullptr) << i;
    EXPECT_EQ(command_table[cmd::redraw_screen], &redraw_screen);
}

}  // namespace
}  // namespace jex_test
