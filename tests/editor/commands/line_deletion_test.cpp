// Whole lines: delete_line and the undelete stack (21 deletes, 21 undeletes),
// dup_line, undo_line, and undelete at the end of the file.
#include <gtest/gtest.h>

#include "editor/editor_state.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_walking.h"

namespace jex_test {
namespace {

using namespace jex;

// Deletes, undeletes, duplicates and undoes whole lines, and compares the text, the counts and the
// undelete stack. A deleted line goes from the file onto the stack, and an undelete puts the
// newest one back above the cursor line, so the tests can follow a line out and in again. Edits
// still in the line buffer matter to several commands, so some tests type first and do not store.
// The last group fills a small pool to a chosen number of free bytes to find the exact limit at
// which a line is refused.
class line_deletion_test : public editor_test {};

TEST_F(line_deletion_test, twenty_one_deletes_come_back_as_the_last_twenty_newest_first) {
    file_info* f = add_file(numbered_lines(25));
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 3);
    for (int i = 0; i < 21; ++i) run_command(cmd::delete_line, w);
    EXPECT_EQ(file_text(f), "line 1\nline 23\nline 24\nline 25\n");
    EXPECT_EQ(f->line_count, 4);
    EXPECT_EQ(w->line_number, 2);
    EXPECT_EQ(w->cursor_row, 2);
    EXPECT_EQ(w->text_col, 3);
    EXPECT_EQ(state.undelete_count, 20);

    for (int i = 0; i < 20; ++i) run_command(cmd::undelete_lines, w);
    // Each comes back above the line before it: the oldest kept one ends on top.
    std::string want = "line 1\n";
    for (int i = 3; i <= 25; ++i) want += "line " + std::to_string(i) + "\n";
    EXPECT_EQ(file_text(f), want);
    // An emptied stack counts -1, not 0, while one saved line counts 1.
    EXPECT_EQ(state.undelete_count, -1);
    run_command(cmd::undelete_lines, w);  // the 21st finds nothing
    EXPECT_EQ(file_text(f), want);
    EXPECT_EQ(w->line_number, 2);
    EXPECT_EQ(w->cursor_row, 2);
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_deletion_test, delete_line_saves_edits_not_yet_stored_and_never_trims) {
    file_info* f = add_file("keep\nabc\nlast\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 3);
    // The two blanks are in the line buffer and not yet in the file when delete_line runs.
    type_text(w, "  ");
    run_command(cmd::delete_line, w);
    EXPECT_EQ(file_text(f), "keep\nlast\n");
    EXPECT_EQ(undelete_stack_lines(), (std::vector<std::string>{"abc  "}));
    run_command(cmd::undelete_lines, w);
    EXPECT_EQ(file_text(f), "keep\nabc\nlast\n") << "undelete stores with trimming";
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_deletion_test, delete_line_on_the_last_lines_and_the_end_of_file_line) {
    file_info* f = add_file("one\ntwo\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 0);
    run_command(cmd::delete_line, w);
    EXPECT_EQ(file_text(f), "one\n");
    // file_end - 1 is the file's mark, and the end-of-file line begins there because the text
    // before it ends with a line end.
    EXPECT_EQ(w->line, f->file_end - 1) << "the cursor is on the end-of-file line";
    run_command(cmd::delete_line, w);  // nothing to delete there
    EXPECT_EQ(file_text(f), "one\n");
    EXPECT_EQ(state.undelete_count, 1);

    // A partial last line goes without changing the count.
    file_info* g = add_file("a\nxy", "g");
    window_info* v = add_window(g, 12, 20);
    place_cursor(v, 2, 13, 0);
    run_command(cmd::delete_line, v);
    EXPECT_EQ(file_text(g), "a\n");
    // "xy" had no line end and was not counted, so the count is 1 before and after.
    EXPECT_EQ(g->line_count, 1);
    EXPECT_EQ(undelete_stack_lines().front(), "xy");
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_deletion_test, delete_line_removes_all_of_a_line_longer_than_the_buffer) {
    const std::string longline(300, 'q');
    file_info* f = add_file("a\n" + longline + "\nb\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 0);
    run_command(cmd::delete_line, w);
    EXPECT_EQ(file_text(f), "a\nb\n");
    EXPECT_EQ(f->line_count, 2);
    // The stack keeps the first 254 characters of the line, although all 300 leave the file.
    EXPECT_EQ(undelete_stack_lines().front(), std::string(254, 'q'));
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_deletion_test, undelete_on_the_end_of_file_line_adds_a_last_line) {
    file_info* f = add_file("one\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 0);
    run_command(cmd::delete_line, w);
    EXPECT_EQ(file_text(f), "");
    // The file is empty, so there is no line to insert above; the line comes back with its own
    // line end.
    run_command(cmd::undelete_lines, w);
    EXPECT_EQ(file_text(f), "one\n");
    EXPECT_EQ(w->line_number, 1);
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_deletion_test, dup_line_copies_the_line_above_itself) {
    file_info* f = add_file("one\ntwo\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 2, 2, 1);
    type_text(w, "X");  // the buffer is stored first
    run_command(cmd::dup_line, w);
    EXPECT_EQ(file_text(f), "one\ntXwo\ntXwo\n");
    EXPECT_EQ(f->line_count, 3);
    EXPECT_EQ(w->line_number, 2);
    // The cursor stays on the upper of the two equal lines, whose start has not moved.
    EXPECT_EQ(w->line, line_start(f, 2));
    EXPECT_EQ(f->modified, 1);
    EXPECT_TRUE(records_consistent());

    // On the end-of-file line and on a partial last line nothing happens.
    place_cursor(w, 4, 4, 0);
    run_command(cmd::dup_line, w);
    // "xy" has no line end, and this is the case where a copy is not made.
    file_info* g = add_file("a\nxy", "g");
    window_info* v = add_window(g, 12, 20);
    place_cursor(v, 2, 13, 0);
    run_command(cmd::dup_line, v);
    EXPECT_EQ(file_text(f), "one\ntXwo\ntXwo\n");
    EXPECT_EQ(file_text(g), "a\nxy");
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_deletion_test, undo_line_takes_back_what_was_not_stored) {
    file_info* f = add_file("abc\ndef\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 1, 1, 1);
    type_text(w, "XY");
    // Typing made "aXYbc" with the cursor on b, so this leaves "aXYc": the undo has to take back
    // both insertions and a deletion.
    run_command(cmd::delete_char, w);
    run_command(cmd::undo_line, w);
    EXPECT_EQ(cursor_text(w), "abc");
    EXPECT_EQ(f->redraw, 0) << "the line was drawn again";
    // After the line was stored there is nothing to undo.
    type_text(w, "Z");
    // Storing moves the Z into the file, and the undo after it then has no older state to return
    // to.
    store_buffer(w);
    run_command(cmd::undo_line, w);
    EXPECT_EQ(file_text(f), "abcZ\ndef\n");
    EXPECT_TRUE(records_consistent());
}

// A pool of 4096 bytes, so that a filler file can bring the free room down to single bytes.
class small_pool_test : public editor_test {
protected:
    small_pool_test() : editor_test(4096) {}
    // Leaves exactly free bytes unused. The filler takes size bytes of text, line end included,
    // and one more for its mark, which is the 1 taken off.
    void fill_pool(long free) {
        long size = static_cast<long>(state.pool_end - state.text_end) - free - 1;
        add_file(std::string(static_cast<std::size_t>(size - 1), 'z') + "\n", "filler");
    }
};

TEST_F(small_pool_test, dup_line_refuses_a_copy_the_pool_cannot_hold) {
    file_info* f = add_file("abcdef\n");
    // The copy needs 7 bytes, six letters and a line end, so 6 free bytes are one too few.
    fill_pool(6);
    window_info* w = add_window(f, 1, 10);
    pool_pos end = state.text_end;
    EXPECT_EQ(warning_of(cmd::dup_line, w), "Warning: not enough memory to duplicate line: press a key");
    EXPECT_EQ(file_text(f), "abcdef\n");
    EXPECT_EQ(state.text_end, end);
    EXPECT_TRUE(records_consistent());
}

TEST_F(small_pool_test, dup_line_fills_the_pool_exactly) {
    file_info* f = add_file("abcdef\n");
    // The same copy with one byte more: 7 fit exactly, and the text then ends where the pool ends.
    fill_pool(7);
    window_info* w = add_window(f, 1, 10);
    run_command(cmd::dup_line, w);
    EXPECT_EQ(file_text(f), "abcdef\nabcdef\n");
    EXPECT_EQ(state.text_end, state.pool_end);
    EXPECT_TRUE(records_consistent());
}

TEST_F(small_pool_test, undelete_refuses_a_line_the_pool_cannot_hold) {
    file_info* f = add_file("abcdef\nnext\n");
    window_info* w = add_window(f, 1, 10);
    run_command(cmd::delete_line, w);
    // Called after the delete, so that the room the line gave up is filled too; before it, the
    // line could simply return to its old place.
    fill_pool(6);  // the line and its LF are 7 bytes
    EXPECT_EQ(warning_of(cmd::undelete_lines, w), "Warning: not enough memory to add a line: press a key");
    EXPECT_EQ(file_text(f), "next\n");
    // The refused line stays on the stack, so it can still be brought back later.
    EXPECT_EQ(state.undelete_count, 1);
    EXPECT_TRUE(records_consistent());
}

TEST_F(small_pool_test, a_deleted_line_comes_back_into_its_own_room) {
    // A line of 200 bytes (its LF included) and an empty line, in a full pool.
    const std::string line(199, 'd');
    for (const std::string& text : {line, std::string()}) {
        SCOPED_TRACE(text.size());
        // The previous round left the pool full, so the fixture is built anew for the second text.
        TearDown();
        SetUp();
        file_info* f = add_file("top\n" + text + "\nnext\n");
        fill_pool(0);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, 2, 2, 0);
        run_command(cmd::delete_line, w);
        // The delete frees the line and its line end: 200 bytes for the long line, 1 for the empty
        // one. The undelete needs exactly that much, so it must ask for no spare byte.
        EXPECT_EQ(state.pool_end - state.text_end, static_cast<long>(text.size()) + 1);
        EXPECT_EQ(warning_of(cmd::undelete_lines, w), "");
        EXPECT_EQ(file_text(f), "top\n" + text + "\nnext\n");
        EXPECT_EQ(state.text_end, state.pool_end);
        EXPECT_EQ(state.undelete_count, -1);
        EXPECT_TRUE(records_consistent());
    }
}

}  // namespace
}  // namespace jex_test
