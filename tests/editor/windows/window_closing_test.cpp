// Opening and closing windows: the replacing window, discarding a file, the
// window letters, and windows that cannot be made.
#include "editor/windows/window_closing.h"

#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/text/record_allocation.h"
#include "editor/text/text_pool.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// Checks how windows come and go over the shared file and window lists. Tests open files through
// open_text or lay out windows by hand with stack_window, divide them with the split command and
// then call close_window. The outcome is read from the global state: who inherits the freed rows
// (a fitting hidden window or a visible neighbour), which window is current, and whether a
// discarded file's text has left the pool. The order of opening matters, as open_text links a new
// window after the current one and hides that one.
constexpr int split = cmd::split_window, zoom = cmd::zoom_window;

class window_closing_test : public editor_test {
protected:
    // A file holding text shown in a visible window with its header on
    // header_row, linked after the current window and made current.
    window_info* stack_window(std::string_view text, std::string_view name, int header_row, int bottom_row) {
        file_info* f = add_file(text, name);
        if (new_window_record(header_row, bottom_row, f) != 0) return nullptr;
        window_info* w = newest_window();
        w->line = f->text_start;
        w->line_number = 1;
        w->visible = true;
        w->letter = f->next_window_letter++;
        state.current_window = w;
        return w;
    }
};

TEST_F(window_closing_test, a_new_window_takes_the_place_of_the_current_one) {
    window_info* first = open_text("one\n", "one.txt");
    EXPECT_EQ(first->top_row, 1);
    EXPECT_EQ(first->bottom_row, 23);
    EXPECT_EQ(first->page_lines, 22);
    go_to_line(first, 1, 1);
    run_command(split, first);
    window_info* lower = state.current_window;  // rows 3-23

    window_info* second = open_text("two\n", "two.txt");
    EXPECT_FALSE(lower->visible);
    EXPECT_EQ(second->top_row, 3);
    EXPECT_EQ(second->bottom_row, 23);
    EXPECT_EQ(second->letter, 'a');
    EXPECT_EQ(second->line, second->file->text_start);
    EXPECT_EQ(lower->next, second);
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_closing_test, closing_one_of_two_windows_keeps_the_file_and_grows_the_neighbour) {
    window_info* upper = open_text(numbered_lines(30), "f.txt");
    go_to_line(upper, 10, 10);
    run_command(split, upper);
    window_info* lower = state.current_window;
    go_to_line(lower, 15, 15);
    close_window(lower);
    EXPECT_EQ(state.current_window, upper);
    EXPECT_EQ(upper->bottom_row, 23);
    EXPECT_EQ(upper->page_lines, 22);
    EXPECT_EQ(state.file_count, 1);
    EXPECT_FALSE(state.quit_requested);
    EXPECT_EQ(upper->file->redraw & redraw_current, redraw_current);
    EXPECT_TRUE(windows_consistent());

    // The lower one grows up when the upper one goes.
    go_to_line(upper, 10, 10);
    run_command(split, upper);
    lower = state.current_window;
    go_to_line(lower, 12, 14);  // third row of rows 12-23
    close_window(upper);
    EXPECT_EQ(lower->top_row, 1);
    EXPECT_EQ(lower->cursor_row, 3);
    EXPECT_EQ(cells(0, 0, 3), " 1b");
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_closing_test, a_hidden_window_takes_the_rows_before_a_neighbour_grows) {
    window_info* hidden = open_text(numbered_lines(30), "hidden.txt");
    go_to_line(hidden, 20, 20);
    window_info* upper = open_text(numbered_lines(30), "shown.txt");
    go_to_line(upper, 10, 10);
    run_command(split, upper);
    window_info* lower = state.current_window;
    close_window(lower);
    EXPECT_EQ(state.current_window, hidden);
    EXPECT_TRUE(hidden->visible);
    EXPECT_EQ(hidden->top_row, 12);
    EXPECT_EQ(hidden->bottom_row, 23);
    EXPECT_EQ(hidden->cursor_row, 12);  // row 20 would lie below the window: the top row
    EXPECT_EQ(upper->bottom_row, 10);
    EXPECT_EQ(state.current_file, hidden->file);
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_closing_test, a_hidden_window_that_had_the_same_rows_is_preferred) {
    window_info* a = open_text(numbered_lines(30), "a.txt");
    go_to_line(a, 5, 5);
    run_command(split, a);  // a: 1-5, b: 7-23
    window_info* b = state.current_window;
    window_info* other = open_text("x\n", "x.txt");  // in b's rows, b hidden
    EXPECT_FALSE(b->visible);
    state.current_window = a;
    open_text("y\n", "y.txt");  // in a's rows, a hidden
    state.current_window = other;
    close_window(other);
    EXPECT_EQ(state.current_window, b);  // it had rows 7-23; a had 1-5
    EXPECT_EQ(b->top_row, 7);
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_closing_test, closing_the_last_window_of_a_file_discards_its_text_and_renumbers) {
    window_info* w1 = stack_window("first\n", "1.txt", 0, 7);
    window_info* w2 = stack_window("second file\nline 2\n", "2.txt", 8, 15);
    window_info* w3 = stack_window("third\n", "3.txt", 16, 23);
    // A hidden second window on file 2 goes with the visible one.
    state.current_window = w3;
    ASSERT_EQ(new_window_record(16, 23, w2->file), 0);
    window_info* hidden = w3->next;
    hidden->line = w2->file->text_start;
    hidden->line_number = 1;
    hidden->letter = w2->file->next_window_letter++;
    ASSERT_TRUE(windows_consistent());
    state.block_file = w2->file;
    state.block_marked = true;
    redraw_screen(w1);
    EXPECT_EQ(cells(16, 0, 3), " 3a");

    file_info* third = w3->file;
    pool_pos end_before = state.text_end;
    state.current_window = w2;
    close_window(w2);
    EXPECT_EQ(state.current_window, w1);  // the window above grows
    EXPECT_EQ(w1->bottom_row, 15);
    EXPECT_EQ(state.window_count, 2);
    EXPECT_EQ(state.file_count, 2);
    EXPECT_EQ(third->file_number, 2);
    EXPECT_EQ(cells(16, 0, 3), " 2a");
    EXPECT_EQ(file_text(third), "third\n");
    EXPECT_EQ(w3->line, third->text_start);
    EXPECT_EQ(state.text_end, end_before - 20);
    EXPECT_EQ(state.block_file, nullptr);
    EXPECT_FALSE(state.block_marked);
    EXPECT_EQ(state.current_file, w1->file);
    EXPECT_TRUE(records_consistent());
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_closing_test, letters_are_given_again_after_the_highest_window_closes) {
    window_info* a = open_text(numbered_lines(30), "f.txt");
    go_to_line(a, 3, 3);
    run_command(split, a);
    window_info* b = state.current_window;
    go_to_line(b, 8, 8);
    run_command(split, b);
    window_info* c = state.current_window;
    ASSERT_EQ(c->letter, 'c');
    file_info* f = a->file;

    close_window(c);
    EXPECT_EQ(f->next_window_letter, 'c');
    run_command(split, state.current_window);
    c = state.current_window;
    EXPECT_EQ(c->letter, 'c');

    close_window(b);  // a and c remain
    // The counter is one past the highest letter in use. Closing c left b highest and freed c;
    // closing b leaves c highest, so the gap at b is not refilled.
    EXPECT_EQ(f->next_window_letter, 'd');
    EXPECT_TRUE(windows_consistent());
}

TEST_F(window_closing_test, closing_the_only_window_ends_the_editor) {
    window_info* w = open_text("only\n", "only.txt");
    close_window(w);
    EXPECT_TRUE(state.quit_requested);
    EXPECT_EQ(state.window_list, nullptr);
    EXPECT_EQ(state.current_window, nullptr);
    EXPECT_EQ(state.file_list, nullptr);
    EXPECT_EQ(state.window_count, 0);
    EXPECT_EQ(state.file_count, 0);
    EXPECT_EQ(state.text_end, state.pool_start);
}

TEST_F(window_closing_test, open_window_failure_puts_back_the_pool_and_the_current_file) {
    window_info* first = open_text("kept\n", "kept.txt");
    pool_pos end_before = state.text_end;
    add_file("new text\n", "new.txt");
    refused_record_allocations = 1;
    keys_.keys("Enter Enter");
    EXPECT_EQ(open_window(), -1);
    EXPECT_EQ(state.file_count, 1);
    EXPECT_EQ(state.text_end, end_before);
    EXPECT_EQ(state.current_file, first->file);
    EXPECT_EQ(state.current_window, first);
    EXPECT_FALSE(state.quit_requested);
    EXPECT_TRUE(windows_consistent());
    EXPECT_TRUE(records_consistent());

    // With no window at all (start-up) the editor is to end.
    reset_editor_state();
    ASSERT_EQ(allocate_pool_bytes(1 << 16), 0);
    start_pool_text();
    add_file("x\n", "x.txt");
    refused_record_allocations = 1;
    keys_.keys("Enter Enter");
    EXPECT_EQ(open_window(), -1);
    EXPECT_TRUE(state.quit_requested);
    EXPECT_EQ(state.file_count, 0);
}

}  // namespace
}  // namespace jex_test
