// Cursor sync: a movement command run in one window is run again in every
// other visible window, once, on whatever file each shows.
#include "editor/commands/cursor_sync.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/command_numbers.h"
#include "editor/commands/goto_position.h"
#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_buffer.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

class cursor_sync_test : public editor_test {
protected:
    void SetUp() override {
        editor_test::SetUp();
        a = add_file(numbered_lines(40), "a.txt");
        b = add_file(numbered_lines(60), "b.txt");
        upper = add_window(a, 1, 10);
        lower = add_window(b, 12, 23);
        modes.cursor_sync = true;
    }
    file_info* a = nullptr;
    file_info* b = nullptr;
    window_info* upper = nullptr;
    window_info* lower = nullptr;
};

TEST_F(cursor_sync_test, page_down_in_one_window_pages_the_other_file_too) {
    run_command(cmd::page_down, upper);
    EXPECT_EQ(upper->line_number, 10);
    EXPECT_EQ(lower->line_number, 12) << "pages of the lower window's own size";
    EXPECT_EQ(a->redraw, redraw_all);
    EXPECT_EQ(b->redraw, redraw_all);
    EXPECT_EQ(cells(11, 68, 12), "        12:1") << "the replayed window's position is shown";
    EXPECT_TRUE(modes.sync_ready);
    EXPECT_TRUE(records_consistent());
}

TEST_F(cursor_sync_test, each_other_window_replays_once_and_the_mode_off_replays_nothing) {
    window_info* third = add_window(a, 25, 30);  // hidden below: a window the replay must skip
    third->visible = false;
    run_command(cmd::cursor_down, upper);
    EXPECT_EQ(upper->line_number, 2);
    EXPECT_EQ(lower->line_number, 2);
    EXPECT_EQ(third->line_number, 1) << "hidden windows are not replayed";

    modes.cursor_sync = false;
    run_command(cmd::cursor_down, lower);
    EXPECT_EQ(lower->line_number, 3);
    EXPECT_EQ(upper->line_number, 2);
}

TEST_F(cursor_sync_test, nothing_is_replayed_while_a_replay_runs) {
    modes.sync_ready = false;
    run_command(cmd::cursor_down, upper);
    EXPECT_EQ(upper->line_number, 2);
    EXPECT_EQ(lower->line_number, 1);
    EXPECT_FALSE(modes.sync_ready);
}

TEST_F(cursor_sync_test, only_movement_commands_are_replayed) {
    // goto_position (as goto line runs it) does not replay itself ...
    state.command = cmd::goto_line;
    goto_position(upper, line_start(a, 7));
    EXPECT_EQ(lower->line_number, 1);
    // ... and a non-movement command reaching the sync is not replayed either.
    sync_cursor(upper);
    EXPECT_EQ(lower->line_number, 1);
    state.command = cmd::new_line;
    sync_cursor(upper);
    EXPECT_EQ(file_text(b), numbered_lines(60));
    state.command = cmd::wrap;  // not in the table
    sync_cursor(upper);
    EXPECT_EQ(file_text(b), numbered_lines(60));
}

TEST_F(cursor_sync_test, a_move_that_draws_nothing_leaves_the_files_alone) {
    run_command(cmd::cursor_right, upper);
    EXPECT_EQ(lower->text_col, 1);
    EXPECT_EQ(a->redraw, 0);
    EXPECT_EQ(b->redraw, 0);
    run_command(cmd::scroll_down, upper);  // at the file's start: the cursor goes up a line
    EXPECT_EQ(a->redraw, 0) << "nothing moved in either window";
}

TEST_F(cursor_sync_test, scroll_down_at_the_file_start_asks_for_drawing_when_synced) {
    place_cursor(upper, 5, 5, 0);
    run_command(cmd::scroll_down, upper);
    EXPECT_EQ(upper->line_number, 4);
    EXPECT_EQ(a->redraw, redraw_all);
}

// Two windows on one file: the line being edited in the upper one must not
// be read as the lower window's line.
TEST_F(cursor_sync_test, windows_on_one_file_keep_their_own_lines) {
    window_info* second = add_window(a, 25, 30);  // the lower window's place is taken
    lower->visible = false;
    place_cursor(second, 20, 26, 0);
    load_line_buffer(upper->line, upper->bottom_row);
    std::strcpy(state.line_buffer, "      edited\n\x1A");

    run_command(cmd::home, upper);
    EXPECT_EQ(upper->text_col, 6);
    EXPECT_EQ(second->text_col, 0) << "home on \"line 20\"";
    run_command(cmd::end_of_line, upper);
    EXPECT_EQ(second->text_col, 7);

    run_command(cmd::cursor_down, upper);
    EXPECT_FALSE(state.line_buffer_active);
    EXPECT_EQ(second->line_number, 21);
    EXPECT_EQ(std::string(second->line, 7), "line 21");
    EXPECT_TRUE(records_consistent());
}

// Through the main loop: the key's command runs in the current window and
// is replayed in the other one; both windows are drawn before the next key.
TEST_F(cursor_sync_test, pgdn_from_the_keyboard_moves_and_draws_both_windows) {
    state.current_window = upper;
    redraw_screen(upper);
    keys_.keys("PgDn PgDn");
    EXPECT_THROW(run_editor(), plat::script_used_up);
    EXPECT_EQ(upper->line_number, 19);
    EXPECT_EQ(lower->line_number, 23);
    EXPECT_EQ(cells(1, 0, 8), "line 19 ");
    EXPECT_EQ(cells(12, 0, 8), "line 23 ");
    EXPECT_EQ(attr_at(12, 0), state.cursor_line_colour);
}

}  // namespace
}  // namespace jex_test
