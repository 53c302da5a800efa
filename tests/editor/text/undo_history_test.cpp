// Undo and redo as the main loop runs them: each kind of step taken back
// and made again byte for byte with the cursor, markers and block, the save
// point, the memory bound and redo steps dropped by a new change.
#include "editor/text/undo_history.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;

class undo_test : public editor_test {
protected:
    void run(const std::string& keys) {
        keys_.keys(keys);
        EXPECT_THROW(run_editor(), plat::script_used_up);
    }
    void type(const std::string& text) {
        keys_.type(text);
        EXPECT_THROW(run_editor(), plat::script_used_up);
    }
};

struct cursor_at {
    long line_number;
    int text_col;
    bool operator==(const cursor_at&) const = default;
};
cursor_at cursor_of(const window_info* w) { return {w->line_number, w->text_col}; }

struct step_case {
    const char* what;
    const char* moves;   // from the start of line 2, before the step
    const char* keys;    // the step
    const char* typed;   // typed after the keys, when the step is typing
    const char* after;   // the text once the step is done
};

const char* const start_text = "alpha beta\ngamma  delta\n\tepsilon e\nzeta\n";

TEST_F(undo_test, each_kind_of_step_is_undone_and_redone_byte_for_byte_with_its_cursor) {
    const step_case cases[] = {
        {"a run of typing", "End", "", "xyz", "alpha beta\ngamma  deltaxyz\n\tepsilon e\nzeta\n"},
        {"Enter in the middle of a line", "Right Right", "Enter", "", "alpha beta\nga\nmma  delta\n\tepsilon e\nzeta\n"},
        {"delete line", "", "Alt-D", "", "alpha beta\n\tepsilon e\nzeta\n"},
        {"delete to the end of the line", "Right", "Alt--", "", "alpha beta\ng\n\tepsilon e\nzeta\n"},
        {"join line (Alt-J)", "", "Alt-J", "", "alpha beta\n\tepsilon e\nzeta\n"},
        {"duplicate line", "", "Alt-=", "", "alpha beta\ngamma  delta\ngamma  delta\n\tepsilon e\nzeta\n"},
        {"line block delete", "Alt-L Down Alt-L Up", "Alt-G", "",
         "alpha beta\nzeta\n"},
        {"line block copy", "Alt-L Down Alt-L Down Down", "Alt-C", "",
         "alpha beta\ngamma  delta\n\tepsilon e\nzeta\ngamma  delta\n\tepsilon e\n"},
        {"line block move", "Alt-L Alt-L Down Down", "Alt-M", "", "alpha beta\n\tepsilon e\nzeta\ngamma  delta\n"},
        {"box block delete", "Alt-B Right Down Alt-B Up Left", "Alt-G", "", "alpha beta\nmma  delta\npsilon e\nzeta\n"},
        {"upper case of a line block", "Alt-L Down Alt-L Up", "Alt-,", "",
         "alpha beta\nGAMMA  DELTA\n\tEPSILON E\nzeta\n"},
        {"tab expansion", "Down Alt-L Alt-L Up", "Alt-E", "", "alpha beta\ngamma  delta\n        epsilon e\nzeta\n"},
        {"replace all", "", "Shift-F7 Alt-D e Enter Alt-D E E Enter n c", "",
         "alpha bEEta\ngamma  dEElta\n\tEEpsilon EE\nzEEta\n"},
        {"replace all backward", "Down Down", "Shift-F8 Alt-D e Enter Alt-D E E Enter n c", "",
         "alpha bEEta\ngamma  dEElta\n\tEEpsilon EE\nzEEta\n"},
        {"delete word", "", "Ctrl-T", "", "alpha beta\ndelta\n\tepsilon e\nzeta\n"},
        {"undelete", "", "Alt-D Alt-Y", "", nullptr},
    };
    for (const step_case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        file_info* f = add_file(start_text, "f.txt");
        window_info* w = add_window(f, 1, 20);
        go_to_line(w, 2, 2);
        redraw_screen(w);
        if (*c.moves) run(c.moves);
        const cursor_at before = cursor_of(w);
        if (*c.keys) run(c.keys);
        if (*c.typed) type(c.typed);
        // Moving off the line stores it (ending a run of typing); no step itself.
        run("Down");
        const std::string after = file_text(f);
        if (c.after) {
            EXPECT_EQ(after, c.after);
        }
        // The undelete case is two steps (the delete, then the undelete).
        const long steps = undo_steps_available();
        EXPECT_EQ(steps, c.after ? 1 : 2);
        for (long i = 0; i < steps; ++i) run("Alt-Backspace");
        EXPECT_EQ(file_text(f), start_text);
        EXPECT_EQ(cursor_of(w), before);
        EXPECT_EQ(f->modified, 0) << "back at the text as loaded";
        EXPECT_TRUE(records_consistent());
        for (long i = 0; i < steps; ++i) run("Alt-R");
        EXPECT_EQ(file_text(f), after);
        EXPECT_EQ(f->modified, 1);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(undo_test, typing_is_undone_with_the_cursor_where_the_run_began_and_the_line_stored_first) {
    file_info* f = add_file("one\ntwo\n", "f.txt");
    window_info* w = add_window(f, 1, 20);
    run("Right");
    type("abc");
    EXPECT_EQ(file_text(f), "one\ntwo\n") << "the typing is still in the line buffer";
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), "one\ntwo\n");
    EXPECT_EQ(cursor_of(w), (cursor_at{1, 1}));
    EXPECT_FALSE(state.line_buffer_active);
    run("Alt-R");
    EXPECT_EQ(file_text(f), "oabcne\ntwo\n");
    EXPECT_EQ(cursor_of(w), (cursor_at{1, 4}));
    // Two runs on two lines are two steps.
    run("Down");
    type("X");
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), "oabcne\ntwo\n");
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), "one\ntwo\n");
    EXPECT_EQ(cells(1, 0, 3), "one");
}

TEST_F(undo_test, a_new_change_drops_the_redo_steps) {
    file_info* f = add_file("one\ntwo\n", "f.txt");
    add_window(f, 1, 20);
    run("Alt-D Alt-D");
    run("Alt-Backspace Alt-Backspace");
    EXPECT_EQ(redo_steps_available(), 2);
    run("Alt-R");
    EXPECT_EQ(file_text(f), "two\n");
    run("Alt-=");
    EXPECT_EQ(file_text(f), "two\ntwo\n");
    EXPECT_EQ(redo_steps_available(), 0);
    run("Alt-R");
    EXPECT_EQ(file_text(f), "two\ntwo\n");
    run("Alt-Backspace Alt-Backspace Alt-Backspace");
    EXPECT_EQ(file_text(f), "one\ntwo\n");
    EXPECT_EQ(undo_steps_available(), 0);
}

TEST_F(undo_test, markers_and_the_block_come_back_as_they_were_before_the_step) {
    file_info* f = add_file("a\nb\nc\nd\n", "f.txt");
    window_info* w = add_window(f, 1, 20);
    run("Down Down Down Alt-1 Up Alt-L Down Alt-L");  // marker on d, block c..d
    const marker before = f->markers[0];
    run("Up Up Alt-D Alt-D Alt-D");  // the marker's line goes away under it
    run("Alt-Backspace Alt-Backspace Alt-Backspace");
    EXPECT_EQ(file_text(f), "a\nb\nc\nd\n");
    EXPECT_EQ(f->markers[0].line_number, before.line_number);
    EXPECT_EQ(f->markers[0].is_set, true);
    EXPECT_EQ(f->block_kind, line_block);
    EXPECT_EQ(f->block_begin_line, 3);
    EXPECT_EQ(f->block_end_line, 4);
    EXPECT_EQ(cursor_of(w), (cursor_at{2, 0}));
    EXPECT_TRUE(records_consistent());
}

TEST_F(undo_test, the_save_point_clears_the_modified_mark_when_the_history_is_back_at_it) {
    testing_support::temp_dir dir;
    const std::string name = dir.path() + "/saved.txt";
    file_info* f = add_file("one\n", name);
    add_window(f, 1, 20);
    type("a");
    run("Down");
    EXPECT_EQ(f->modified, 1);
    run("F2");
    EXPECT_EQ(f->modified, 0);
    run("Up");
    type("b");
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), "aone\n");
    EXPECT_EQ(f->modified, 0) << "back at the saved text";
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), "one\n");
    EXPECT_EQ(f->modified, 1) << "the loaded text is no longer the saved one";
    run("Alt-R");
    EXPECT_EQ(f->modified, 0);
    run("Alt-R");
    EXPECT_EQ(f->modified, 1);
    // A change made after undoing past the save point can never reach it.
    run("Alt-Backspace Alt-Backspace Alt-D");
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), "one\n");
    EXPECT_EQ(f->modified, 1) << "the saved text can no longer be reached";
}

TEST_F(undo_test, the_bound_drops_the_oldest_whole_steps_and_a_larger_step_goes_to_a_file) {
    setenv("JEX_UNDO_MB", "0", 1);
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "line " + std::to_string(i) + "\n";
    file_info* f = add_file(text, "f.txt");
    add_window(f, 1, 20);
    run("Alt-D Alt-D");
    EXPECT_EQ(undo_steps_available(), 1) << "only the last step is kept";
    const std::string before = file_text(f);
    run("Alt-L Ctrl-PgDn Alt-L Alt-G");  // nearly every line
    const std::string after = file_text(f);
    EXPECT_LT(after.size(), 1000u);
    EXPECT_EQ(undo_steps_available(), 1);
    EXPECT_LT(undo_history_bytes(), 4096) << "the deleted lines are held in a file";
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), before);
    run("Alt-R");
    EXPECT_EQ(file_text(f), after);
    run("Alt-Backspace");
    EXPECT_EQ(file_text(f), before);
    EXPECT_EQ(undo_steps_available(), 0);
    EXPECT_TRUE(records_consistent());
    unsetenv("JEX_UNDO_MB");
}

TEST_F(undo_test, a_step_in_one_file_leaves_the_files_behind_it_in_the_pool_right) {
    file_info* f = add_file("first\n", "f.txt");
    file_info* g = add_file("second\nfile\n", "g.txt");
    window_info* v = add_window(g, 12, 20);
    go_to_line(v, 2, 13);
    window_info* w = add_window(f, 1, 10);
    run("Alt-= Alt-= Alt-=");
    run("Alt-Backspace Alt-Backspace");
    EXPECT_EQ(file_text(f), "first\nfirst\n");
    EXPECT_EQ(file_text(g), "second\nfile\n");
    EXPECT_EQ(v->line, line_start(g, 2));
    EXPECT_TRUE(records_consistent());
    (void)w;
}

}  // namespace
}  // namespace jex_test
