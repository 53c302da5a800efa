// The ten markers of a file.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// Sets markers and jumps to them by command number, then checks the cursor, the stored marker and
// the messages. The two numbers are bases: adding 0 to 9 picks the marker, and the same offset is
// the index into the file's markers array. So 103 sets markers[2] and 113 goes there. A jump takes
// the line and the columns from the marker but the screen row from the cursor, and it has to
// correct whichever of them no longer fits the file or window.
constexpr int set_marker_1 = 101, goto_marker_1 = 111, split = 96;

class markers_test : public editor_test {};

TEST_F(markers_test, a_marker_brings_the_cursor_back_to_its_line_and_columns) {
    window_info* w = open_text(numbered_lines(100), "f.txt");
    place_cursor(w, 60, 12, 100, 30);
    run_command(set_marker_1 + 2, w);  // Alt-3
    EXPECT_TRUE(w->file->markers[2].is_set);
    EXPECT_EQ(w->file->markers[2].line_number, 60);

    place_cursor(w, 5, 5, 0);
    run_command(goto_marker_1 + 2, w);
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 60,
                                         .cursor_row = 5,
                                         .text_col = 100,
                                         .first_col = 30,
                                         .screen_col = 70}));  // the cursor row is kept
    EXPECT_EQ(w->file->redraw & redraw_current, redraw_current);
    EXPECT_TRUE(records_consistent());

    // Back near the top: the row moves up so that no row is left empty.
    run_command(set_marker_1 + 9, w);  // Alt-0, marker 9
    place_cursor(w, 2, 1, 0);
    w->file->markers[9].line_number = 3;
    place_cursor(w, 50, 20, 0);
    run_command(goto_marker_1 + 9, w);
    EXPECT_EQ(w->line_number, 3);
    EXPECT_EQ(w->cursor_row, 3);
    EXPECT_TRUE(records_consistent());
}

// The marker is set in one window and used in the other. Storing it with the window would make the
// jump in the lower one fail.
TEST_F(markers_test, markers_belong_to_the_file_and_are_shared_by_its_windows) {
    window_info* w = open_text(numbered_lines(40), "f.txt");
    place_cursor(w, 30, 10, 2);
    run_command(set_marker_1, w);
    run_command(split, w);
    window_info* n = state.current_window;
    place_cursor(n, 1, 12, 0);
    run_command(goto_marker_1, n);
    EXPECT_EQ(n->line_number, 30);
    EXPECT_EQ(n->text_col, 2);
    EXPECT_TRUE(records_consistent());
}

// The digit is the index plus one, with the tenth marker called 0: index 4 gives 5 and index 9
// gives 0.
TEST_F(markers_test, an_unset_marker_is_named_by_its_digit) {
    struct {
        int command;
        const char* message;
    } cases[] = {{goto_marker_1, "Marker 1 not set in this file"},
                 {goto_marker_1 + 9, "Marker 0 not set in this file"},
                 {goto_marker_1 + 4, "Marker 5 not set in this file"}};
    for (const auto& c : cases) {
        // Each case needs an untouched editor, because the one before ended in an exception with a
        // warning on the screen. The fixture is therefore taken down and set up again inside the
        // loop.
        editor_test::TearDown();
        editor_test::SetUp();
        window_info* w = open_text(numbered_lines(5), "f.txt");
        EXPECT_THROW(run_command(c.command, w), plat::script_used_up);
        EXPECT_EQ(cells(23, 0, 80), warning_row(c.message));
        EXPECT_EQ(w->line_number, 1);
    }
}

TEST_F(markers_test, a_marker_past_the_end_of_a_shortened_file_moves_to_its_last_line) {
    window_info* w = open_text(numbered_lines(40), "f.txt");
    w->file->markers[0] =
        marker{.line_number = 100, .text_col = 3, .screen_col = 3, .is_set = true};  // set when the file was longer
    place_cursor(w, 10, 10, 0);
    run_command(goto_marker_1, w);
    EXPECT_EQ(w->line_number, 40);
    // The marker itself is corrected too, not just the cursor.
    EXPECT_EQ(w->file->markers[0].line_number, 40);
    EXPECT_TRUE(records_consistent());

    // In an empty file the marker goes to line 1, never below.
    window_info* e = open_text("", "empty.txt");
    e->file->markers[0] = marker{.line_number = 7, .is_set = true};
    run_command(goto_marker_1, e);
    EXPECT_EQ(e->line_number, 1);
    EXPECT_EQ(e->file->markers[0].line_number, 1);
    // The pointer to the line must agree with the line number after the correction.
    EXPECT_EQ(e->line, e->file->text_start);
}

}  // namespace
}  // namespace jex_test
