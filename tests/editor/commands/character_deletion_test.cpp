// Deleting within a line: delete_char, delete_word's classes and its join at
// the end of a line, delete_to_eol; and what each saves on the undelete stack.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

class character_deletion_test : public editor_test {};

TEST_F(character_deletion_test, delete_word_removes_one_class_and_the_blanks_after_it) {
    struct case_t {
        const char* line;
        int col;
        const char* want;
    } cases[] = {
        {"abc def", 0, "def"},
        {"abc.def", 0, ".def"},
        {"   abc", 0, "abc"},
        {"abc   def", 1, "adef"},
        {"a.b", 1, "ab"},
        {"..  x", 0, "x"},
        {"x_1 y", 0, "y"},
        {"\xE9\xE9"
         "ab",
         0, "ab"},  // bytes above 127 are not word characters
        {"ab\xE9", 0, "\xE9"},
        {"abc", 1, "a"},
        {"a  ", 1, "a"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.line);
        file_info* f = add_file(std::string(c.line) + "\nnext\n", c.line);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 1, 1, c.col);
        run_command(cmd::delete_word, w);
        EXPECT_EQ(cursor_text(w), c.want);
        EXPECT_EQ(f->modified, 1);
        EXPECT_EQ(w->text_col, c.col);
        EXPECT_EQ(f->redraw, 0) << "delete_word draws the line itself";
        state.line_buffer_active = false;
        w->visible = false;
    }
    EXPECT_EQ(state.undelete_count, -1) << "a word deleted within a line is not saved";
}

TEST_F(character_deletion_test, delete_word_at_the_end_of_a_line_joins_and_saves_the_joined_text) {
    file_info* f = add_file("abc\ndef ghi\nlast\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 5);
    run_command(cmd::delete_word, w);
    EXPECT_EQ(file_text(f), "abc  def ghi\nlast\n");
    EXPECT_EQ(undelete_stack_lines(), (std::vector<std::string>{"def ghi", "abc"}));
    EXPECT_TRUE(records_consistent());
}

TEST_F(character_deletion_test, delete_word_without_a_join_reads_nothing_beyond_the_line) {
    // The cursor stands far beyond the end of the file's last line; the text
    // there belongs to the next file (or to nothing).
    file_info* f = add_file("abc\n", "f");
    file_info* g = add_file("secret text of another file\n", "g");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 8);
    run_command(cmd::delete_word, w);
    EXPECT_EQ(undelete_stack_lines(), (std::vector<std::string>{"abc"})) << "only join_line's own save";
    EXPECT_EQ(file_text(f), "abc\n");

    // The same when the join is refused as too long.
    state.undelete_count = -1;
    file_info* h = add_file(std::string(250, 'x') + "\n" + std::string(10, 'y') + "\n", "h");
    window_info* v = add_window(h, 12, 20);
    place_cursor(v, 1, 12, 250, 171);
    keys_.type(" ");
    run_command(cmd::delete_word, v);
    EXPECT_TRUE(keys_.script_done()) << "cannot combine lines";
    EXPECT_EQ(state.undelete_count, 1);
    EXPECT_EQ(file_text(g), "secret text of another file\n");
}

TEST_F(character_deletion_test, delete_char_deletes_under_the_cursor_only) {
    file_info* f = add_file("abc\ndef\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 1);
    run_command(cmd::delete_char, w);
    EXPECT_EQ(cursor_text(w), "ac");
    place_cursor(w, 1, 1, 2);
    run_command(cmd::delete_char, w);  // at the end: nothing, no join
    place_cursor(w, 1, 1, 7);
    run_command(cmd::delete_char, w);
    store_buffer(w);
    EXPECT_EQ(file_text(f), "ac\ndef\n");
    place_cursor(w, 3, 3, 0);
    run_command(cmd::delete_char, w);
    EXPECT_EQ(file_text(f), "ac\ndef\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(character_deletion_test, delete_to_eol_saves_the_whole_line_first) {
    file_info* f = add_file("abcdef\nxyz\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 2);
    type_text(w, "Q");  // edits not stored yet are saved too
    run_command(cmd::delete_to_eol, w);
    EXPECT_EQ(cursor_text(w), "abQ");
    EXPECT_EQ(undelete_stack_lines(), (std::vector<std::string>{"abQcdef"}));
    // At the end nothing is cut, but the line is saved all the same.
    place_cursor(w, 1, 1, 9);
    run_command(cmd::delete_to_eol, w);
    EXPECT_EQ(cursor_text(w), "abQ");
    EXPECT_EQ(state.undelete_count, 2);
    store_buffer(w);
    EXPECT_EQ(file_text(f), "abQ\nxyz\n");
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
