// Typing and the tab commands: insert and overwrite, beyond the end of the
// line, the 254-column limit, the partial last line, and the screen.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/text/line_walking.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

class typing_test : public editor_test {};

struct typing_case {
    const char* name;
    int insert_mode;
    const char* line;  // the cursor line (a complete line)
    int col;
    const char* typed;
    const char* want;  // the line afterwards
    int want_col;
};

TEST_F(typing_test, characters_go_in_at_the_cursor) {
    const typing_case cases[] = {
        {"insert_inside", 1, "abcdef", 3, "XY", "abcXYdef", 5},
        {"insert_at_start", 1, "abc", 0, "X", "Xabc", 1},
        {"insert_at_end", 1, "abc", 3, "de", "abcde", 5},
        {"beyond_the_end_pads_with_blanks", 1, "abc", 6, "X", "abc   X", 7},
        {"into_an_empty_line", 1, "", 2, "ab", "  ab", 4},
        {"overwrite_inside", 0, "abcdef", 2, "XY", "abXYef", 4},
        {"overwrite_runs_past_the_end", 0, "abc", 2, "XYZ", "abXYZ", 5},
        {"overwrite_beyond_the_end_adds", 0, "abc", 5, "X", "abc  X", 6},
    };
    for (const typing_case& c : cases) {
        SCOPED_TRACE(c.name);
        modes.insert_mode = c.insert_mode;
        file_info* f = add_file(std::string(c.line) + "\nnext\n", c.name);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 1, 1, c.col);
        type_text(w, c.typed);
        EXPECT_EQ(cursor_text(w), c.want);
        EXPECT_EQ(w->text_col, c.want_col);
        EXPECT_EQ(w->screen_col, c.want_col);
        EXPECT_EQ(f->modified, 1);
        store_buffer(w);
        EXPECT_EQ(file_text(f), std::string(c.want) + "\nnext\n");
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(typing_test, the_typed_line_is_drawn_in_every_window_that_shows_it) {
    file_info* f = add_file("hello\nworld\n");
    window_info* a = add_window(f, 1, 5);
    window_info* b = add_window(f, 7, 11);
    place_cursor(b, 2, 8, 0);  // b shows line 1 on row 7, its cursor on line 2
    redraw_screen(a);
    redraw_window(b);
    state.current_window = a;
    place_cursor(a, 1, 1, 5);
    type_text(a, ", you");
    EXPECT_EQ(cells(1, 0, 12), "hello, you  ");
    EXPECT_EQ(cells(7, 0, 12), "hello, you  ");
    EXPECT_EQ(attr_at(1, 0), state.cursor_line_colour);
    EXPECT_EQ(attr_at(7, 0), state.text_colour);
    EXPECT_EQ(f->redraw, 0) << "typing draws the line itself";
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(typing_test, at_the_right_edge_the_view_scrolls) {
    file_info* f = add_file(std::string(79, 'x') + "\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 79);
    type_text(w, "ab");
    EXPECT_EQ(w->text_col, 81);
    EXPECT_EQ(w->screen_col, 79);
    EXPECT_EQ(w->first_col, 2);
    main_loop_turn();
    EXPECT_EQ(cells(1, 76, 4), "xab ");
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(typing_test, lines_stop_at_254_characters) {
    const std::string a253(253, 'a');
    file_info* f = add_file("\n" + a253 + "\n" + std::string(254, 'b') + "\n");
    window_info* w = add_window(f, 1, 10);
    // Column 254 of an empty line: 254 blanks and the character would make 255.
    place_cursor(w, 1, 1, 254, 200);
    state.key = 'x';
    EXPECT_EQ(warning_of(cmd::type_char, w), "Warning: no more room to add: press a key");
    EXPECT_EQ(cursor_text(w), "");
    state.line_buffer_active = 0;

    // A line of 253 takes one more character, and no further one.
    place_cursor(w, 2, 2, 253, 200);
    type_text(w, "z");
    EXPECT_EQ(cursor_text(w), a253 + "z");
    EXPECT_EQ(w->text_col, 254);
    keys_.type(" ");
    type_text(w, "z");
    EXPECT_TRUE(keys_.script_done()) << "a warning was shown";
    EXPECT_EQ(cursor_text(w), a253 + "z");
    store_buffer(w);

    // In a line of 254, overwriting is allowed (the length stays), inserting is not.
    modes.insert_mode = 0;
    place_cursor(w, 3, 3, 10, 0);
    keys_.type(" ");  // a line that fills the buffer warns when it is loaded
    type_text(w, "Q");
    EXPECT_EQ(cursor_text(w), std::string(10, 'b') + "Q" + std::string(243, 'b'));
    modes.insert_mode = 1;
    keys_.type(" ");
    type_text(w, "Q");
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(cursor_text(w).size(), 254u);
    store_buffer(w);
    EXPECT_TRUE(records_consistent());
}

TEST_F(typing_test, typing_into_a_partial_last_line_completes_it) {
    file_info* f = add_file("one\n");
    // A partial last line, as blanks stored on the end-of-file line leave it.
    f->file_end[-1] = 'p';
    *f->file_end = eof_mark;
    ++f->file_end;
    ++state.text_end;
    file_info* g = add_file("behind\n", "g");
    window_info* other = add_window(g, 12, 20);
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 3);
    ASSERT_EQ(f->line_count, 1);

    type_text(w, "q");
    EXPECT_EQ(f->line_count, 2);
    EXPECT_EQ(cursor_text(w), "p  q");
    EXPECT_TRUE(records_consistent()) << "the pool has the line end already";
    store_buffer(w);
    EXPECT_EQ(file_text(f), "one\np  q\n");
    EXPECT_EQ(file_text(g), "behind\n");
    EXPECT_TRUE(records_consistent());
    EXPECT_EQ(line_start(f, 3), f->file_end - 1) << "a new end-of-file line below";
    (void)other;
}

TEST_F(typing_test, undo_after_completing_a_partial_line_keeps_the_count_right) {
    file_info* f = add_file("one\n");
    f->file_end[-1] = 'p';
    *f->file_end = eof_mark;
    ++f->file_end;
    ++state.text_end;
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 1);
    type_text(w, "x");
    run_command(cmd::undo_line, w);
    store_buffer(w);
    EXPECT_EQ(file_text(f), "one\np\n");
    EXPECT_EQ(f->line_count, 2);
    EXPECT_TRUE(records_consistent());
}

TEST_F(typing_test, nothing_is_typed_on_the_end_of_file_line_nor_line_ends) {
    file_info* f = add_file("one\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 0);
    type_text(w, "abc");
    EXPECT_EQ(state.line_buffer_active, 0);
    place_cursor(w, 1, 1, 1);
    state.key = key_f1;  // a key without a character
    run_command(cmd::type_char, w);
    type_text(w, std::string("\n\x1A", 2));
    store_buffer(w);
    EXPECT_EQ(file_text(f), "one\n");
    EXPECT_TRUE(records_consistent());
}

struct tab_case {
    const char* name;
    int command;
    int insert_mode;
    const char* line;
    int col;
    const char* want;
    int want_col;
};

TEST_F(typing_test, tabs_in_both_modes) {
    const tab_case cases[] = {
        {"tab_insert_inside", cmd::tab, 1, "abcdef", 3, "abc     def", 8},
        {"tab_insert_at_a_stop", cmd::tab, 1, "abcdefgh", 8, "abcdefgh        ", 16},
        {"tab_insert_beyond_the_end", cmd::tab, 1, "ab", 5, "ab      ", 8},
        {"tab_overwrite_only_moves", cmd::tab, 0, "abcdef", 3, "abcdef", 8},
        {"back_tab_insert_deletes_text", cmd::back_tab, 1, "abcdefghijk", 10, "abcdefghk", 8},
        {"back_tab_insert_from_a_stop", cmd::back_tab, 1, "abcdefghijklmnopq", 16, "abcdefghq", 8},
        {"back_tab_insert_beyond_the_end", cmd::back_tab, 1, "abcdefghij", 12, "abcdefgh", 8},
        {"back_tab_far_beyond_the_end_only_moves", cmd::back_tab, 1, "abc", 12, "abc", 8},
        {"back_tab_overwrite_only_moves", cmd::back_tab, 0, "abcdefghijk", 11, "abcdefghijk", 8},
        {"back_tab_short_of_the_first_stop", cmd::back_tab, 1, "abcdef", 3, "def", 0},
    };
    for (const tab_case& c : cases) {
        SCOPED_TRACE(c.name);
        modes.insert_mode = c.insert_mode;
        file_info* f = add_file(std::string(c.line) + "\nnext\n", c.name);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 1, 1, c.col);
        run_command(c.command, w);
        EXPECT_EQ(cursor_text(w), c.want);
        EXPECT_EQ(w->text_col, c.want_col);
        EXPECT_EQ(w->screen_col, c.want_col);
        store_buffer(w);
        EXPECT_TRUE(records_consistent());
        state.line_buffer_active = 0;
    }
}

TEST_F(typing_test, a_tab_that_would_make_the_line_too_long_is_refused) {
    modes.tab_size = 4;
    file_info* f = add_file(std::string(253, 'a') + "\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 10);
    EXPECT_EQ(warning_of(cmd::tab, w), "Warning: line too long to add: press a key");
    EXPECT_EQ(cursor_text(w).size(), 253u);
    EXPECT_EQ(w->text_col, 10);

    // Where the next stop is column 255 a tab only moves, to the last column.
    modes.tab_size = 5;
    place_cursor(w, 1, 1, 252, 200);
    run_command(cmd::tab, w);
    EXPECT_EQ(w->text_col, 254);
    run_command(cmd::tab, w);
    EXPECT_EQ(w->text_col, 254);
    EXPECT_EQ(cursor_text(w).size(), 253u);
}

TEST_F(typing_test, a_tab_size_of_zero_does_not_stop_the_editor) {
    modes.tab_size = 0;
    file_info* f = add_file("abc\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 1);
    run_command(cmd::tab, w);
    run_command(cmd::back_tab, w);
    EXPECT_EQ(w->text_col, 1);
    EXPECT_EQ(cursor_text(w), "abc");
}

TEST_F(typing_test, a_tab_into_a_partial_last_line_completes_it) {
    file_info* f = add_file("one\n");
    f->file_end[-1] = 'p';
    *f->file_end = eof_mark;
    ++f->file_end;
    ++state.text_end;
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 0);
    run_command(cmd::tab, w);
    EXPECT_EQ(f->line_count, 2);
    store_buffer(w);
    EXPECT_EQ(file_text(f), "one\n        p\n");
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
