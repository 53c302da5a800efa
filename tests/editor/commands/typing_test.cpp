// Typing and the tab commands: insert and overwrite, beyond the end of the
// line, the 254-column limit, the partial last line, and the screen.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_walking.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

class typing_test : public editor_test {
protected:
    // "one" and a partial last line "p", as blanks stored on the end-of-file
    // line leave it.
    file_info* add_file_ending_in_partial_line() {
        file_info* f = add_file("one\n");
        // file_end points one past the end-of-file mark, so the last character is the mark itself.
        // The letter replaces it and a new mark goes in behind. line_count stays 1, because a line
        // without a line end is not counted.
        f->file_end[-1] = 'p';
        *f->file_end = eof_mark;
        // The pool's end moves with the file's end. This works only while the file is the last one
        // in the pool: with another behind it, the new mark would overwrite that file's first
        // character. Tests that need a second file add it afterwards.
        ++f->file_end;
        ++state.text_end;
        return f;
    }
};

// A '~' in the marked text moves the cursor one column on without adding a character: "abc~~~|" is
// the line "abc" with the cursor at column 6.
struct typing_case {
    const char* name;
    bool insert_mode;
    const char* line;  // the cursor line (a complete line), the cursor at '|' (see cursor_marked)
    const char* typed;
    const char* want;  // the line and the cursor afterwards
};

// Overwriting replaces characters only as far as the line goes and then adds: in "ab|c" the X
// takes the place of c, and Y and Z make the line longer. Beyond the end both modes fill the gap
// with blanks first.
TEST_F(typing_test, characters_go_in_at_the_cursor) {
    const typing_case cases[] = {
        {.name = "insert_inside", .insert_mode = true, .line = "abc|def", .typed = "XY", .want = "abcXY|def"},
        {.name = "insert_at_start", .insert_mode = true, .line = "|abc", .typed = "X", .want = "X|abc"},
        {.name = "insert_at_end", .insert_mode = true, .line = "abc|", .typed = "de", .want = "abcde|"},
        {.name = "beyond_the_end_pads_with_blanks",
         .insert_mode = true,
         .line = "abc~~~|",
         .typed = "X",
         .want = "abc   X|"},
        {.name = "into_an_empty_line", .insert_mode = true, .line = "~~|", .typed = "ab", .want = "  ab|"},
        {.name = "overwrite_inside", .insert_mode = false, .line = "ab|cdef", .typed = "XY", .want = "abXY|ef"},
        {.name = "overwrite_runs_past_the_end", .insert_mode = false, .line = "ab|c", .typed = "XYZ", .want = "abXYZ|"},
        {.name = "overwrite_beyond_the_end_adds",
         .insert_mode = false,
         .line = "abc~~|",
         .typed = "X",
         .want = "abc  X|"},
    };
    for (const typing_case& c : cases) {
        SCOPED_TRACE(c.name);
        modes.insert_mode = c.insert_mode;
        const marked_text in = cursor_marked(c.line), want = cursor_marked(c.want);
        // The second line shows that storing a line of another length moves the text after it and
        // leaves it whole.
        file_info* f = add_file(in.text + "\nnext\n", c.name);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 1, 1, in.col);
        type_text(w, c.typed);
        // The typed text is read at the cursor before it is stored, and again from the file after
        // store_buffer, so a fault in typing can be told from one in storing.
        EXPECT_EQ(cursor_text(w), want.text);
        EXPECT_EQ(w->text_col, want.col);
        EXPECT_EQ(w->screen_col, want.col);
        EXPECT_EQ(f->modified, 1);
        store_buffer(w);
        EXPECT_EQ(file_text(f), want.text + "\nnext\n");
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
    // No main loop turn comes before these checks, so the cells can only have been drawn by the
    // typing itself.
    EXPECT_EQ(f->redraw, 0) << "typing draws the line itself";
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(typing_test, at_the_right_edge_the_view_scrolls) {
    file_info* f = add_file(std::string(79, 'x') + "\n");
    window_info* w = add_window(f, 1, 10);
    // Column 79 is the last one on an 80-column screen, so each typed character has to scroll the
    // view by one.
    place_cursor(w, 1, 1, 79);
    type_text(w, "ab");
    EXPECT_EQ(w->text_col, 81);
    EXPECT_EQ(w->screen_col, 79);
    // The first column is the text column less the screen column: 81 - 79 = 2.
    EXPECT_EQ(w->first_col, 2);
    main_loop_turn();
    // Screen columns 76 to 79 show text columns 78 to 81: the last x, the a, the b and the blank
    // under the cursor.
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
    state.line_buffer_active = false;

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
    modes.insert_mode = false;
    place_cursor(w, 3, 3, 10, 0);
    type_text(w, "Q");  // the line and its LF fill the buffer: no warning
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(cursor_text(w), std::string(10, 'b') + "Q" + std::string(243, 'b'));
    modes.insert_mode = true;
    keys_.type(" ");
    type_text(w, "Q");
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(cursor_text(w).size(), 254u);
    store_buffer(w);
    EXPECT_TRUE(records_consistent());
}

TEST_F(typing_test, typing_into_a_partial_last_line_completes_it) {
    file_info* f = add_file_ending_in_partial_line();
    file_info* g = add_file("behind\n", "g");
    window_info* other = add_window(g, 12, 20);
    window_info* w = add_window(f, 1, 10);
    // Column 3 is two columns beyond the "p", so completing the line and filling the gap with
    // blanks happen in one go: "p  q".
    place_cursor(w, 2, 2, 3);
    ASSERT_EQ(f->line_count, 1);

    type_text(w, "q");
    // The line counts as complete from the first typed character, before the buffer is stored. The
    // pool gets its line end at the same moment, or the count and the text would disagree.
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

TEST_F(typing_test, completing_a_partial_last_line_shows_the_new_end_of_file_line) {
    const std::string eof_row = padded_row(modes.eof_line_text);
    // A character, a tab and a back tab are separate commands, and each of them has to complete
    // the line and have the row below drawn.
    const char* keys[] = {"q", "Tab", "Shift-Tab"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        // The fixture is renewed for each key, since the first one completes the line for good.
        // The expected row was built before the loop and is a copy, so it outlives this.
        TearDown();
        SetUp();
        file_info* f = add_file_ending_in_partial_line();
        window_info* below = add_window(f, 12, 20);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 2, 2, 1);
        redraw_screen(w);
        // At first the partial line is itself the end-of-file line on row 2, so row 3 is empty.
        // The marker can appear there only once the line is completed.
        ASSERT_EQ(cells(3, 0, 80), padded_row(""));

        keys_.keys(key);
        main_loop_turn();
        ASSERT_EQ(f->line_count, 2);
        EXPECT_EQ(cells(3, 0, 80), eof_row) << "the window the key was typed in";
        EXPECT_EQ(cells(14, 0, 80), eof_row) << "another window on the file";
        EXPECT_EQ(cells(11, 57, 5), " s=2 ") << "its line count";
        (void)below;
    }
}

TEST_F(typing_test, undo_after_completing_a_partial_line_keeps_the_count_right) {
    file_info* f = add_file_ending_in_partial_line();
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 1);
    type_text(w, "x");
    // The undo takes back the text but not the completion: the line is "p" again, while its line
    // end stays in the pool and the count stays 2. Taking back only one of the two would break the
    // records.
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
    EXPECT_FALSE(state.line_buffer_active);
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
    bool insert_mode;
    const char* line;  // the cursor at '|' (see cursor_marked)
    const char* want;  // the line and the cursor afterwards
};

TEST_F(typing_test, tabs_in_both_modes) {
    const tab_case cases[] = {
        {.name = "tab_insert_inside",
         .command = cmd::tab,
         .insert_mode = true,
         .line = "abc|def",
         .want = "abc     |def"},
        {.name = "tab_insert_at_a_stop",
         .command = cmd::tab,
         .insert_mode = true,
         .line = "abcdefgh|",
         .want = "abcdefgh        |"},
        {.name = "tab_insert_beyond_the_end",
         .command = cmd::tab,
         .insert_mode = true,
         .line = "ab~~~|",
         .want = "ab      |"},
        {.name = "tab_overwrite_only_moves",
         .command = cmd::tab,
         .insert_mode = false,
         .line = "abc|def",
         .want = "abcdef~~|"},
        {.name = "back_tab_insert_deletes_text",
         .command = cmd::back_tab,
         .insert_mode = true,
         .line = "abcdefghij|k",
         .want = "abcdefgh|k"},
        {.name = "back_tab_insert_from_a_stop",
         .command = cmd::back_tab,
         .insert_mode = true,
         .line = "abcdefghijklmnop|q",
         .want = "abcdefgh|q"},
        {.name = "back_tab_insert_beyond_the_end",
         .command = cmd::back_tab,
         .insert_mode = true,
         .line = "abcdefghij~~|",
         .want = "abcdefgh|"},
        {.name = "back_tab_far_beyond_the_end_only_moves",
         .command = cmd::back_tab,
         .insert_mode = true,
         .line = "abc~~~~~~~~~|",
         .want = "abc~~~~~|"},
        {.name = "back_tab_overwrite_only_moves",
         .command = cmd::back_tab,
         .insert_mode = false,
         .line = "abcdefghijk|",
         .want = "abcdefgh|ijk"},
        {.name = "back_tab_short_of_the_first_stop",
         .command = cmd::back_tab,
         .insert_mode = true,
         .line = "abc|def",
         .want = "|def"},
    };
    for (const tab_case& c : cases) {
        SCOPED_TRACE(c.name);
        modes.insert_mode = c.insert_mode;
        const marked_text in = cursor_marked(c.line), want = cursor_marked(c.want);
        file_info* f = add_file(in.text + "\nnext\n", c.name);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 1, 1, in.col);
        run_command(c.command, w);
        EXPECT_EQ(cursor_text(w), want.text);
        EXPECT_EQ(w->text_col, want.col);
        EXPECT_EQ(w->screen_col, want.col);
        store_buffer(w);
        EXPECT_TRUE(records_consistent());
        state.line_buffer_active = false;
    }
}

TEST_F(typing_test, a_tab_that_would_make_the_line_too_long_is_refused) {
    // With stops every four columns, a tab at column 10 goes to 12 and needs two blanks. 253 + 2 =
    // 255 is one more than a line may hold, so the tab is refused as a whole and not cut to one
    // blank.
    modes.tab_size = 4;
    file_info* f = add_file(std::string(253, 'a') + "\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 10);
    EXPECT_EQ(warning_of(cmd::tab, w), "Warning: line too long to add: press a key");
    EXPECT_EQ(cursor_text(w).size(), 253u);
    EXPECT_EQ(w->text_col, 10);

    // Where the next stop is column 255 a tab only moves, to the last column.
    modes.tab_size = 5;
    // From column 252 the next multiple of 5 is 255, beyond the last column, 254. The cursor stops
    // at 254 and no blanks are added, so the length stays 253.
    place_cursor(w, 1, 1, 252, 200);
    run_command(cmd::tab, w);
    EXPECT_EQ(w->text_col, 254);
    // At the last column a further tab has nowhere to go and leaves the cursor where it is.
    run_command(cmd::tab, w);
    EXPECT_EQ(w->text_col, 254);
    EXPECT_EQ(cursor_text(w).size(), 253u);
}

TEST_F(typing_test, a_tab_size_of_zero_does_not_stop_the_editor) {
    modes.tab_size = 0;
    file_info* f = add_file("abc\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 1);
    // Working out a stop by dividing by the tab size would fail on zero. Both commands have to
    // return, and together they leave the cursor at column 1 and the text as it was.
    run_command(cmd::tab, w);
    run_command(cmd::back_tab, w);
    EXPECT_EQ(w->text_col, 1);
    EXPECT_EQ(cursor_text(w), "abc");
}

TEST_F(typing_test, a_tab_into_a_partial_last_line_completes_it) {
    file_info* f = add_file_ending_in_partial_line();
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 0);
    // The cursor is in front of the "p", so the eight blanks push it to column 8. The line gains
    // its line end at once, which is why the count is 2 before anything is stored.
    run_command(cmd::tab, w);
    EXPECT_EQ(f->line_count, 2);
    store_buffer(w);
    EXPECT_EQ(file_text(f), "one\n        p\n");
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
