// Several windows on one file, and windows on a file behind it in the pool,
// through every editing command: after each command every window's line
// agrees with its line number and every window shows what it should.
#include <gtest/gtest.h>

#include <functional>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_walking.h"

namespace jex_test {
namespace {

using namespace jex;

// One editing action on a window. It is a function and not just a command number, because some
// steps type text or place the cursor before they run a command.
struct edit_step {
    const char* name;
    std::function<void(window_info*)> run;
};

class multi_window_edit_test : public editor_test {};

// The steps build on each other: each one works on the text and cursor the step before it left, so
// their order is part of the test. The trace names the step at which a window first goes wrong.
TEST_F(multi_window_edit_test, every_window_stays_right_through_every_edit) {
    file_info* f = add_file(numbered_lines(30), "f");
    window_info* above = add_window(f, 1, 4);    // cursor on line 3, above the edits
    window_info* same = add_window(f, 6, 9);     // on the edited line, another row
    window_info* below = add_window(f, 11, 14);  // cursor on line 14
    window_info* last = add_window(f, 16, 17);   // on the last lines of the file
    file_info* g = add_file("behind 1\nbehind 2\nbehind 3\n", "g");
    window_info* other = add_window(g, 22, 23);  // a file behind the edited one in the pool
    window_info* w = add_window(f, 19, 20);      // the current window: two rows, so it scrolls often

    place_cursor(above, 3, 3, 0);
    place_cursor(same, 10, 7, 0);
    place_cursor(below, 14, 12, 0);
    // The cursor starts on the last complete line and the bottom row, so deletions elsewhere in
    // the file soon leave this window close to or past the end.
    place_cursor(last, 30, 17, 0);
    place_cursor(other, 2, 23, 0);
    // The steps are handed w directly, but main_loop_turn takes no window and works from the
    // editor's state, so both have to mean the same window.
    state.current_window = w;

    const edit_step steps[] = {
        {"type", [](window_info* v) { type_text(v, "abc"); }},
        {"new_line", [](window_info* v) { run_command(cmd::new_line, v); }},
        {"type_again", [](window_info* v) { type_text(v, "xy"); }},
        {"backspace_join",
         [](window_info* v) {
             // At column 0 backspace has no character to remove and joins the line to the one
             // above. Text and screen column are set together because they are equal while the
             // view starts at column 0.
             v->text_col = v->screen_col = 0;
             run_command(cmd::backspace, v);
         }},
        {"backspace", [](window_info* v) { run_command(cmd::backspace, v); }},
        {"split_line", [](window_info* v) { run_command(cmd::split_line, v); }},
        {"add_line", [](window_info* v) { run_command(cmd::add_line, v); }},
        {"join_line", [](window_info* v) { run_command(cmd::join_line, v); }},
        {"join_line_again", [](window_info* v) { run_command(cmd::join_line, v); }},
        {"delete_char_join",
         [](window_info* v) {
             // The column is set far to the right because the join is wanted here, not the removal
             // of a character within the text.
             v->text_col = v->screen_col = 30;
             run_command(cmd::delete_char_join, v);
         }},
        {"delete_word",
         [](window_info* v) {
             v->text_col = v->screen_col = 2;
             run_command(cmd::delete_word, v);
         }},
        {"delete_word_joining",
         [](window_info* v) {
             // Beyond the end of the line delete_word pulls up the next line instead of removing a
             // word, so the command is run from column 2 and again from column 40.
             v->text_col = v->screen_col = 40;
             run_command(cmd::delete_word, v);
         }},
        {"delete_to_eol",
         [](window_info* v) {
             v->text_col = v->screen_col = 4;
             run_command(cmd::delete_to_eol, v);
         }},
        {"delete_line", [](window_info* v) { run_command(cmd::delete_line, v); }},
        {"delete_line_again", [](window_info* v) { run_command(cmd::delete_line, v); }},
        {"undelete", [](window_info* v) { run_command(cmd::undelete_lines, v); }},
        {"dup_line", [](window_info* v) { run_command(cmd::dup_line, v); }},
        {"tab", [](window_info* v) { run_command(cmd::tab, v); }},
        {"back_tab", [](window_info* v) { run_command(cmd::back_tab, v); }},
        {"undo_line",
         [](window_info* v) {
             // undo_line needs an unsaved change to take back, so "zz" is typed into the buffer
             // first.
             type_text(v, "zz");
             run_command(cmd::undo_line, v);
         }},
        {"delete_char", [](window_info* v) { run_command(cmd::delete_char, v); }},
    };

    // w starts on line 10, like `same`.
    place_cursor(w, 10, 20, 0);
    // The screen has to be complete before the first step. Otherwise rows never drawn would count
    // as mistakes of the edit.
    redraw_screen(w);
    // The text of g is kept as a copy, since the edits in f move it about in the pool; wherever it
    // ends up, its content has to stay the same.
    const std::string behind = file_text(g);
    for (const edit_step& s : steps) {
        SCOPED_TRACE(s.name);
        s.run(w);
        // An assertion, not an expectation: with line pointers that no longer match their numbers,
        // drawing and the checks below would work on wrong addresses.
        ASSERT_TRUE(records_consistent());
        // The command may leave rows for the main loop to redraw, so a turn has to pass before the
        // screen is compared with the text.
        main_loop_turn();
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_EQ(file_text(g), behind);
        // Windows keep their line number, not their text, when lines are added or removed. For
        // `below` this means that the text under its cursor changes while the number stays 14.
        EXPECT_EQ(above->line_number, 3);
        EXPECT_EQ(below->line_number, 14);
        EXPECT_LE(last->line_number, f->line_count + 1);
        for (const window_info* v = state.window_list; v; v = v->next) {
            EXPECT_LE(v->top_row, v->cursor_row);
            EXPECT_LE(v->cursor_row, v->bottom_row);
            EXPECT_LE(v->cursor_row - v->top_row + 1, v->line_number) << "no empty rows above line 1";
        }
    }

    // After the cursor leaves the line, the stored text is what the windows show.
    store_buffer(w);
    ASSERT_TRUE(records_consistent());
    main_loop_turn();
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(multi_window_edit_test, windows_keep_their_line_numbers_as_lines_come_and_go) {
    file_info* f = add_file(numbered_lines(8), "f");
    window_info* v = add_window(f, 1, 5);
    window_info* w = add_window(f, 7, 12);
    place_cursor(v, 6, 3, 0);
    place_cursor(w, 2, 8, 0);
    state.current_window = w;

    run_command(cmd::delete_line, w);  // line 2 goes: v's line 6 now holds "line 7"
    EXPECT_EQ(v->line_number, 6);
    EXPECT_EQ(cursor_text(v), "line 7");
    run_command(cmd::undelete_lines, w);
    EXPECT_EQ(cursor_text(v), "line 6");
    run_command(cmd::dup_line, w);
    EXPECT_EQ(cursor_text(v), "line 5");
    EXPECT_TRUE(records_consistent());

    // Deleting until the file is shorter than v's line number pulls v back.
    place_cursor(w, 1, 7, 0);
    for (int i = 0; i < 7; ++i) run_command(cmd::delete_line, w);
    EXPECT_EQ(f->line_count, 2);
    EXPECT_LE(v->line_number, 3);
    EXPECT_LE(v->cursor_row - v->top_row + 1, v->line_number);
    EXPECT_TRUE(records_consistent());
    main_loop_turn();
    EXPECT_TRUE(all_windows_drawn_right());
}

TEST_F(multi_window_edit_test, joins_move_windows_on_the_joined_line_and_on_the_end_of_file_line) {
    struct case_t {
        const char* name;
        int command;
        long line;  // w's cursor
        int col;
        long other;  // the other window's line
    } cases[] = {
        {"join_line_with_a_window_on_the_end_of_file_line", cmd::join_line, 1, 3, 5},
        {"backspace_with_a_window_on_the_empty_line_joined", cmd::backspace, 3, 0, 3},
        {"backspace_with_a_window_below", cmd::backspace, 2, 0, 3},
        {"delete_word_joining_with_a_window_on_the_end_of_file_line", cmd::delete_word, 2, 5, 5},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        file_info* f = add_file("abc\n\n\nxyz\n", c.name);
        window_info* v = add_window(f, 1, 6);
        window_info* w = add_window(f, 8, 13);
        place_cursor(v, c.other, static_cast<int>(c.other), 0);
        place_cursor(w, c.line, 8 + static_cast<int>(c.line) - 1, c.col);
        run_command(c.command, w);
        EXPECT_EQ(f->line_count, 3);
        EXPECT_TRUE(records_consistent());
        main_loop_turn();
        EXPECT_TRUE(all_windows_drawn_right());
        v->visible = w->visible = false;
    }
}

}  // namespace
}  // namespace jex_test
