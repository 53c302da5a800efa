// The windows tiled anew when the terminal's height changes: shares kept,
// the current window and its cursor kept in view, windows that no longer fit
// hidden and brought back later, hidden windows kept inside the screen.
#include "editor/windows/window_tiling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/windows/window_records.h"
#include "editor/windows/window_switching.h"

namespace jex_test {
namespace {

using namespace jex;

class window_tiling_test : public editor_test {
protected:
    // Six windows on one file, four rows each (header and three text rows),
    // the cursor of each on its last text row.
    std::vector<window_info*> six_windows() {
        file_info* f = add_file(numbered_lines(100));
        std::vector<window_info*> ws;
        for (int i = 0; i < 6; ++i) {
            window_info* w = add_window(f, 4 * i + 1, 4 * i + 3);
            go_to_line(w, 10 * i + 3, 4 * i + 3);
            set_page_lines(w);
            ws.push_back(w);
        }
        return ws;
    }
    void terminal_rows(int rows) {
        keys_.start_size(rows);
        follow_terminal_size();
    }
};

TEST_F(window_tiling_test, windows_that_no_longer_fit_are_hidden_and_come_back) {
    std::vector<window_info*> ws = six_windows();
    state.current_window = ws[2];
    terminal_rows(12);             // rows 0-10 hold five windows of one text row
    EXPECT_FALSE(ws[5]->visible);  // the one farthest from the current window
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(ws[i]->visible) << i;
    EXPECT_EQ(state.window_count, 6);
    EXPECT_TRUE(windows_consistent());
    EXPECT_LE(ws[5]->bottom_row, state.message_row);
    EXPECT_EQ(cells(11, 1, 8), "F=1  W=6");

    terminal_rows(8);  // held at 12 rows
    EXPECT_EQ(state.status_row, 11);

    terminal_rows(25);
    EXPECT_TRUE(windows_consistent());
    EXPECT_EQ(ws[2]->line_number, 23);
    next_hidden_window(ws[2]);
    EXPECT_EQ(state.current_window, ws[5]);
    EXPECT_EQ(ws[5]->line_number, 53);
    EXPECT_TRUE(windows_consistent());
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(window_tiling_test, shares_are_kept_and_the_cursor_stays_in_its_window) {
    std::vector<window_info*> ws = six_windows();
    state.current_window = ws[0];
    terminal_rows(49);  // 48 window rows: six text rows each, and their headers
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ws[i]->top_row, 8 * i + 1) << i;
        EXPECT_EQ(ws[i]->bottom_row, 8 * i + 7) << i;
        EXPECT_EQ(ws[i]->cursor_row, 8 * i + 3) << i;
        EXPECT_EQ(ws[i]->page_lines, 6) << i;
    }
    EXPECT_TRUE(windows_consistent());
    EXPECT_TRUE(all_windows_drawn_right());
    EXPECT_EQ(cells(48, 1, 8), "F=1  W=6");
    EXPECT_EQ(cells(40, 0, 3), " 1f");
}

TEST_F(window_tiling_test, a_zoomed_window_takes_every_row) {
    window_info* w = open_text(numbered_lines(50));
    place_cursor(w, 20, 20, 0);
    terminal_rows(13);
    EXPECT_EQ(w->top_row, 1);
    EXPECT_EQ(w->bottom_row, 11);
    EXPECT_EQ(w->cursor_row, 11);
    EXPECT_EQ(w->line_number, 20);
    EXPECT_TRUE(windows_consistent());
    EXPECT_EQ(cells(11, 0, 7), "line 20");
}

}  // namespace
}  // namespace jex_test
