// The window commands: split, resize, zoom, next, previous and next hidden.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/text/line_buffer.h"
#include "editor/text/record_allocation.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

constexpr int resize = cmd::resize_window, split = cmd::split_window, next = cmd::next_window,
              previous = cmd::previous_window, zoom = cmd::zoom_window, next_hidden = cmd::next_hidden_window;

class window_commands_test : public editor_test {
protected:
    // One file of 60 lines in a window on the whole screen.
    window_info* whole_screen() {
        window_info* w = open_text(numbered_lines(60), "sixty.txt");
        return w;
    }
    // Three windows on the file: rows 1-7, 9-15 and 17-23 (the last current).
    std::vector<window_info*> three_windows() {
        window_info* top = whole_screen();
        go_to_line(top, 7, 7);
        run_command(split, top);
        window_info* middle = state.current_window;
        go_to_line(middle, 7, 15);
        run_command(split, middle);
        return {top, middle, state.current_window};
    }
};

TEST_F(window_commands_test, split_keeps_the_rows_down_to_the_cursor_and_opens_the_same_place_below) {
    window_info* w = whole_screen();
    place_cursor(w, 25, 10, 4, 0);
    run_command(split, w);

    window_info* n = state.current_window;
    ASSERT_NE(n, w);
    EXPECT_EQ(w->next, n);
    EXPECT_EQ(w->top_row, 1);
    EXPECT_EQ(w->bottom_row, 10);
    EXPECT_EQ(n->top_row, 12);
    EXPECT_EQ(n->bottom_row, 23);
    EXPECT_EQ(
        place_of(n),
        (cursor_place{
            .line_number = 25, .cursor_row = 21, .text_col = 4, .screen_col = 4}));  // nine rows below its top, like w
    EXPECT_EQ(n->line, w->line);
    EXPECT_EQ(n->letter, 'b');
    EXPECT_EQ(w->page_lines, 9);
    EXPECT_EQ(n->page_lines, 11);
    EXPECT_EQ(cells(11, 0, 3), " 1b");
    EXPECT_EQ(cells(21, 0, 7), "line 25");
    EXPECT_EQ(cells(10, 0, 7), "line 25");
    EXPECT_EQ(cells(24, 8, 2), "2 ");  // the status line's window count
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_commands_test, split_needs_two_rows_below_the_cursor) {
    window_info* w = whole_screen();
    go_to_line(w, 22, 22);
    EXPECT_THROW(run_command(split, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("move cursor up first"));
    EXPECT_EQ(state.window_count, 1);

    // Two rows below: the new window gets one text row.
    keys_.keys("Enter");
    go_to_line(w, 21, 21);
    run_command(split, w);
    EXPECT_EQ(state.current_window->top_row, 23);
    EXPECT_EQ(state.current_window->bottom_row, 23);
    EXPECT_EQ(state.current_window->page_lines, 1);
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_commands_test, split_without_memory_for_a_window_changes_nothing) {
    window_info* w = whole_screen();
    go_to_line(w, 5, 5);
    refused_record_allocations = 1;
    keys_.keys("Enter");
    EXPECT_THROW(run_command(split, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("out of memory"));  // after "out of memory for window"
    keys_.keys("Enter");
    EXPECT_EQ(state.window_count, 1);
    EXPECT_EQ(w->bottom_row, 23);
}

TEST_F(window_commands_test, next_and_previous_go_round_the_screen) {
    auto w = three_windows();
    state.current_window = w[2];
    run_command(next, w[2]);
    EXPECT_EQ(state.current_window, w[0]);  // from the bottom window to the top one
    run_command(next, w[0]);
    EXPECT_EQ(state.current_window, w[1]);
    run_command(previous, w[1]);
    EXPECT_EQ(state.current_window, w[0]);
    run_command(previous, w[0]);
    EXPECT_EQ(state.current_window, w[2]);  // from the top window to the bottom one
}

TEST_F(window_commands_test, next_and_previous_with_one_visible_window_do_nothing) {
    window_info* w = whole_screen();
    run_command(next, w);
    run_command(previous, w);
    EXPECT_EQ(state.current_window, w);
    // A hidden window is not gone to either.
    open_text("other\n", "other.txt");
    window_info* shown = state.current_window;
    run_command(next, shown);
    run_command(previous, shown);
    EXPECT_EQ(state.current_window, shown);
}

TEST_F(window_commands_test, leaving_a_window_stores_its_edited_line) {
    auto w = three_windows();
    state.current_window = w[2];
    load_line_buffer(w[2]->line, w[2]->bottom_row);
    std::memcpy(state.line_buffer, "LINE", 4);
    run_command(next, w[2]);
    EXPECT_FALSE(state.line_buffer_active);
    EXPECT_EQ(std::string(w[2]->line, 6), "LINE 7");
    EXPECT_TRUE(records_consistent());
}

TEST_F(window_commands_test, resize_moves_the_border_with_up_and_down) {
    window_info* upper = whole_screen();
    go_to_line(upper, 10, 10);
    run_command(split, upper);
    window_info* w = state.current_window;  // rows 12-23, line 10 on row 21

    keys_.keys("Up Up Enter");
    run_command(resize, w);
    EXPECT_EQ(upper->bottom_row, 8);
    EXPECT_EQ(w->top_row, 10);
    // The cursor of the window above was on its bottom row: it went up with it.
    EXPECT_EQ(place_of(upper).line_number, 8);
    EXPECT_EQ(upper->cursor_row, 8);
    // Line 1 was on the top row and stays there: the cursor went up with it.
    EXPECT_EQ(w->cursor_row, 19);
    EXPECT_EQ(cells(9, 0, 3), " 1b");
    EXPECT_EQ(cells(10, 0, 7), "line 1 ");
    EXPECT_EQ(cells(23, 0, 7), "line 14");  // the prompt row is back, redrawn
    EXPECT_TRUE(windows_consistent());
    EXPECT_TRUE(records_consistent());

    keys_.keys("Down Esc");
    run_command(resize, w);
    EXPECT_EQ(upper->bottom_row, 9);
    EXPECT_EQ(w->top_row, 11);
    EXPECT_TRUE(windows_consistent());

    // Further down the file the cursor keeps its row and a line comes into
    // view above.
    go_to_line(w, 40, 20);
    keys_.keys("Up Enter");
    run_command(resize, w);
    EXPECT_EQ(w->top_row, 10);
    EXPECT_EQ(w->cursor_row, 20);
    EXPECT_EQ(cells(10, 0, 7), "line 30");
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_commands_test, resize_keeps_a_text_row_in_each_window_and_ignores_other_keys) {
    window_info* upper = whole_screen();
    go_to_line(upper, 10, 10);
    run_command(split, upper);
    window_info* w = state.current_window;

    std::string ups;
    for (int i = 0; i < 15; ++i) ups += "Up ";
    keys_.keys(ups + "x F5 Enter");
    run_command(resize, w);
    EXPECT_EQ(upper->top_row, 1);
    EXPECT_EQ(upper->bottom_row, 1);
    EXPECT_EQ(w->top_row, 3);
    EXPECT_TRUE(windows_consistent());

    std::string downs;
    for (int i = 0; i < 25; ++i) downs += "Down ";
    keys_.keys(downs + "Enter");
    run_command(resize, w);
    EXPECT_EQ(w->top_row, 23);
    EXPECT_EQ(w->bottom_row, 23);
    EXPECT_EQ(upper->bottom_row, 21);
    EXPECT_TRUE(windows_consistent());
    EXPECT_TRUE(records_consistent());
}

TEST_F(window_commands_test, resize_shows_its_prompt_and_refuses_the_top_window) {
    window_info* upper = whole_screen();
    go_to_line(upper, 10, 10);
    run_command(split, upper);
    EXPECT_THROW(run_command(resize, state.current_window), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), padded_row("Press Up or Down to change window size.  Press Return when done."));

    EXPECT_THROW(run_command(resize, upper), plat::script_used_up);
    EXPECT_EQ(cells(10, 0, 80), warning_row("can not resize top window"));
}

TEST_F(window_commands_test, zoom_gives_the_window_the_whole_screen_and_hides_the_others) {
    auto w = three_windows();
    go_to_line(w[1], 12, 14);  // sixth row of rows 9-15
    state.current_window = w[1];
    run_command(zoom, w[1]);
    EXPECT_EQ(w[1]->top_row, 1);
    EXPECT_EQ(w[1]->bottom_row, 23);
    EXPECT_EQ(w[1]->cursor_row, 6);
    EXPECT_EQ(w[1]->page_lines, 22);
    EXPECT_FALSE(w[0]->visible);
    EXPECT_FALSE(w[2]->visible);
    for (window_info* s : w) EXPECT_EQ(s->bottom_row, 23);
    EXPECT_EQ(cells(6, 0, 7), "line 12");
    EXPECT_TRUE(windows_consistent());

    // Zooming a window that fills the screen does nothing.
    write_row(6, "untouched");
    run_command(zoom, w[1]);
    EXPECT_EQ(cells(6, 0, 9), "untouched");
}

TEST_F(window_commands_test, next_hidden_cycles_through_the_hidden_windows_in_the_current_rows) {
    auto w = three_windows();
    state.current_window = w[1];
    run_command(zoom, w[1]);

    std::vector<window_info*> seen;
    for (int i = 0; i < 3; ++i) {
        run_command(next_hidden, state.current_window);
        seen.push_back(state.current_window);
        EXPECT_EQ(state.current_window->top_row, 1);
        EXPECT_EQ(state.current_window->bottom_row, 23);
        EXPECT_TRUE(windows_consistent());
    }
    EXPECT_EQ(seen[0], w[2]);  // the first hidden one after the current window
    EXPECT_EQ(seen[1], w[0]);  // then from the head of the list
    EXPECT_EQ(seen[2], w[1]);
}

TEST_F(window_commands_test, next_hidden_takes_the_rows_of_the_window_it_replaces) {
    window_info* first = whole_screen();
    go_to_line(first, 30, 20);
    open_text(numbered_lines(5), "five.txt");  // hides the first window
    window_info* w = state.current_window;
    go_to_line(w, 3, 3);
    run_command(split, w);  // the five-line file on rows 1-3 and 5-23
    window_info* lower = state.current_window;
    run_command(previous, lower);
    window_info* upper = state.current_window;
    ASSERT_EQ(upper, w);

    run_command(next_hidden, upper);
    EXPECT_EQ(state.current_window, first);
    EXPECT_EQ(first->top_row, 1);
    EXPECT_EQ(first->bottom_row, 3);
    EXPECT_EQ(first->cursor_row, 3);  // cut to the new bottom row
    EXPECT_FALSE(upper->visible);
    EXPECT_EQ(cells(3, 0, 7), "line 30");
    EXPECT_EQ(cells(0, 0, 3), " 1a");
    EXPECT_TRUE(windows_consistent());

    // With no hidden window nothing happens.
    run_command(next_hidden, lower);  // lower's turn: the hidden one is upper
    EXPECT_EQ(state.current_window, upper);
    EXPECT_EQ(upper->top_row, 5);
}

TEST_F(window_commands_test, a_window_near_the_top_of_its_file_leaves_no_empty_rows_in_new_rows) {
    window_info* first = whole_screen();
    go_to_line(first, 2, 2);  // line 2 on row 2
    open_text(numbered_lines(40), "forty.txt");
    window_info* w = state.current_window;
    go_to_line(w, 20, 20);
    run_command(split, w);  // rows 1-20 and 22-23
    run_command(next_hidden, state.current_window);
    EXPECT_EQ(first->top_row, 22);
    EXPECT_EQ(first->cursor_row, 23);  // line 2 on the second row, as before
    EXPECT_TRUE(windows_consistent());
}

}  // namespace
}  // namespace jex_test
