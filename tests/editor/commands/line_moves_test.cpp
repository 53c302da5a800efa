// Leaving the cursor line, the two next-line commands, the end-of-file line
// and what the page and end commands show.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_buffer.h"

namespace jex_test {
namespace {

using namespace jex;

using line_moves = editor_test;

// Every command that leaves the line stores the edited line back (trimmed);
// the moves along the line keep it in the buffer.
TEST_F(line_moves, leaving_the_line_stores_it_trimmed_and_moves_along_it_do_not) {
    // One command and what it does to the line buffer: stores is true when the edited line goes
    // back into the file's text, false when it stays in the buffer.
    struct expectation {
        int command;
        bool stores;
    };
    // clang-format off
    const expectation table[] = {
        {cmd::cursor_up, true},        {cmd::cursor_down, true},       {cmd::page_down, true},
        {cmd::page_up, true},          {cmd::top_of_file, true},       {cmd::end_of_file, true},
        {cmd::top_of_window, true},    {cmd::bottom_of_window, true},  {cmd::word_right, true},
        {cmd::word_left, true},        {cmd::scroll_up, true},         {cmd::scroll_down, true},
        {cmd::fixed_row_up, true},     {cmd::fixed_row_down, true},    {cmd::center_cursor, true},
        {cmd::next_line_start, true},  {cmd::next_line_indent, true},  {cmd::cursor_left, false},
        {cmd::cursor_right, false},    {cmd::view_left, false},        {cmd::view_right, false},
        {cmd::pan_left, false},        {cmd::pan_right, false},        {cmd::home, false},
        {cmd::end_of_line, false},
    };
    // clang-format on
    for (const expectation& e : table) {
        // Each row runs on a freshly set up fixture, so a buffer left active or a file left
        // modified by one command cannot decide the result of the next.
        SetUp();
        file_info* f = add_file(numbered_lines(40));
        // This file's text lies behind f's in the pool, so it moves whenever the stored line
        // differs in length from the one it replaces. The window on it shows whether such pointers
        // are moved along.
        file_info* behind = add_file("behind\n", "b.txt");
        window_info* other = add_window(behind, 14, 20);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 20, 5, 3);
        load_line_buffer(w->line, w->bottom_row);
        // The edit is written straight into the buffer, after the load, which would otherwise
        // overwrite it. The three blanks before the line end are what trimming has to remove: nine
        // characters become six.
        std::strcpy(state.line_buffer, "edited   \n\x1A");

        run_command(e.command, w);

        SCOPED_TRACE("command " + std::to_string(e.command));
        // A stored line leaves the buffer inactive. After a move along the line it is still
        // active, with the edit only in the buffer.
        EXPECT_EQ(state.line_buffer_active, e.stores ? 0 : 1);
        if (e.stores) {
            EXPECT_NE(file_text(f).find("line 19\nedited\nline 21\n"), std::string::npos);
            EXPECT_EQ(f->modified, 1);
            EXPECT_EQ(std::string(other->line, 7), "behind\n");
            EXPECT_TRUE(records_consistent());
        }
        TearDown();
    }
}

TEST_F(line_moves, next_line_start_and_next_line_indent_set_the_column) {
    file_info* f = add_file("abc\n    indented\n      \nlast\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 2);

    run_command(cmd::next_line_indent, w);
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 2, .cursor_row = 2, .text_col = 4, .screen_col = 4}));
    run_command(cmd::next_line_indent, w);  // a blank line: column 0
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 3, .cursor_row = 3}));
    place_cursor(w, 2, 2, 100, 60);
    run_command(cmd::next_line_start, w);
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 3, .cursor_row = 3}));
    run_command(cmd::next_line_start, w);
    EXPECT_EQ(place_of(w), (cursor_place{.line_number = 4, .cursor_row = 4}));
}

TEST_F(line_moves, cursor_down_lifts_the_end_of_file_line_to_the_top_row_and_no_further) {
    file_info* f = add_file(numbered_lines(3));
    window_info* w = add_window(f, 1, 10);
    for (int i = 0; i < 3; ++i) run_command(cmd::cursor_down, w);
    ASSERT_EQ(place_of(w), (cursor_place{.line_number = 4, .cursor_row = 4}));
    // The line number can grow no more, so each further move scrolls the text up by one row
    // instead. Once the line is on row 1 the command changes nothing, hence the second 1.
    int rows[] = {3, 2, 1, 1};
    for (int row : rows) {
        run_command(cmd::cursor_down, w);
        EXPECT_EQ(w->line_number, 4);
        EXPECT_EQ(w->cursor_row, row);
    }
}

TEST_F(line_moves, top_and_end_of_file_show_the_file_s_ends) {
    file_info* f = add_file(numbered_lines(30));
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 20, 5, 0);
    redraw_screen(w);

    run_command(cmd::top_of_file, w);
    EXPECT_EQ(w->line_number, 5) << "the cursor stays on the fifth row: line 5";
    EXPECT_EQ(cells(1, 0, 7), "line 1 ");
    EXPECT_EQ(cells(5, 0, 7), "line 5 ");
    EXPECT_EQ(attr_at(5, 0), state.cursor_line_colour);

    run_command(cmd::end_of_file, w);
    // The end-of-file line is number 31 and goes on the bottom row, 10. The cursor keeps row 5,
    // five rows higher: 31 - 5 = 26.
    EXPECT_EQ(w->line_number, 26);
    EXPECT_EQ(cells(9, 0, 7), "line 30");
    EXPECT_EQ(cells(10, 0, 12), "<=======   E");
}

// Text before the end-of-file mark without a line end is the end-of-file
// line: end_of_file must count it as such and keep the line a line start.
TEST_F(line_moves, end_of_file_with_a_last_line_without_a_line_end) {
    file_info* f = add_file(numbered_lines(30) + "tail");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 5, 5, 0);

    run_command(cmd::end_of_file, w);
    EXPECT_EQ(w->line_number, 26);
    EXPECT_EQ(std::string(w->line, 7), "line 26");
    EXPECT_TRUE(records_consistent());
    for (int i = 0; i < 5; ++i) run_command(cmd::cursor_down, w);
    EXPECT_EQ(w->line_number, 31);
    // Only four characters are compared because no line end follows "tail", just the end-of-file
    // mark.
    EXPECT_EQ(std::string(w->line, 4), "tail");
}

}  // namespace
}  // namespace jex_test
