// Loading, editing, saving, saving as, closing and quitting files, and the
// attribute command.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/files/save_file.h"
#include "editor/io/disk_stamp.h"
#include "editor/io/file_attributes.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/text/cut_short_files.h"
#include "editor/text/line_buffer.h"
#include "editor/text/text_pool.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::write_file;

// Drives the file commands against real files in a temporary directory and checks three things
// after each: the bytes on disk, the file and window records, and the text on the screen. Answers
// to prompts are queued in keys_ before the command runs. When the queue runs dry the next key
// read throws script_used_up, which leaves the prompt or warning on the screen for cells() to
// read. A command expected to finish must therefore find enough keys queued for its questions.
constexpr int edit = cmd::edit_file, file_close = cmd::file_and_close, save = cmd::save_file,
              save_as = cmd::save_file_as, attributes = cmd::set_file_attributes, split = cmd::split_window,
              quit = cmd::quit_file;

// GoogleTest builds a new fixture for each test, so each one gets a fresh dir_ and can use names
// like a.txt again.
class file_commands_test : public editor_test {
protected:
    testing_support::temp_dir dir_{true};

    // Loads a file from disk and opens a window on it, as Shift-F4 does.
    window_info* open_file(const std::string& name) {
        // Tests for -1 and not for any nonzero result, because load_file returns 1 for a file it
        // loaded in part. The window is opened after the load since it shows the file that the
        // load made current.
        if (load_file(name) == -1 || open_window() == -1) return nullptr;
        // Draws the window now, so that tests can read rows of the screen before they run a
        // command.
        redraw_screen(state.current_window);
        return state.current_window;
    }
    // Changes the cursor line of w (through the line buffer, like an edit).
    void change_line(window_info* w, const char* text) {
        // The line has to be loaded first, so that the buffer belongs to this line of the file
        // when its text is overwritten. The pool keeps the old line until the buffer is put back,
        // which a save does.
        load_line_buffer(w->line, w->bottom_row);
        std::size_t n = std::strlen(text);
        std::memcpy(state.line_buffer, text, n);
        // The buffer holds a line with its newline and an eof_mark after it, so the new text needs
        // n + 2 bytes. Both are written again here because the new text may be shorter or longer
        // than the old.
        state.line_buffer[n] = '\n';
        state.line_buffer[n + 1] = eof_mark;
    }
};

// Loads a and b, then goes back to a before the third load. The list must become a, new, b, while
// the file numbers 1, 2, 3 follow the order of loading.
TEST_F(file_commands_test, load_file_reads_a_file_into_a_new_record_after_the_current_one) {
    write_file("a.txt", "one\r\ntwo\r\nthree\r\n");
    write_file("b.txt", "bee\n");
    ASSERT_EQ(load_file("a.txt"), 0);
    file_info* a = state.current_file;
    ASSERT_EQ(load_file("b.txt"), 0);
    file_info* b = state.current_file;
    // Without this step b would be current, and linking after the current file could not be told
    // from linking at the end of the list.
    state.current_file = a;
    ASSERT_EQ(load_file("new.txt"), 0);  // does not exist: a new, empty file
    file_info* n = state.current_file;

    EXPECT_EQ(file_text(a), "one\ntwo\nthree\n");
    EXPECT_EQ(a->line_count, 3);
    EXPECT_EQ(a->attributes, 0x20);
    EXPECT_EQ(a->file_number, 1);
    EXPECT_EQ(b->file_number, 2);
    EXPECT_EQ(n->file_number, 3);
    EXPECT_EQ(a->next, n);  // linked after the current file
    EXPECT_EQ(n->next, b);
    EXPECT_EQ(n->line_count, 0);
    EXPECT_EQ(n->attributes, 0);
    // An empty file still takes up one character of the pool.
    EXPECT_EQ(n->file_end - n->text_start, 1);
    EXPECT_EQ(n->next_window_letter, 'a');
    EXPECT_EQ(state.file_count, 3);
    // The record of the new file sits between the two others, but its text is the last in the
    // pool.
    EXPECT_EQ(state.text_end, n->file_end);
}

TEST_F(file_commands_test, a_name_that_cannot_be_looked_at_is_not_taken_for_a_new_file) {
    // A looping symbolic link exists but cannot be read; saving an empty new
    // file under its name would replace what is there.
    ASSERT_EQ(symlink("loop", "loop"), 0);
    // Answers the warning. Without this key the load would throw instead of returning -1.
    keys_.keys("Enter");
    EXPECT_EQ(load_file("loop"), -1);
    EXPECT_EQ(state.file_count, 0);
    // A failed load gives back what it took: no record stays, and the pool is as empty as before.
    EXPECT_EQ(state.text_end, state.pool_start);
}

TEST_F(file_commands_test, edit_file_opens_the_named_file_in_place_of_the_current_window) {
    write_file("a.txt", "alpha\n");
    write_file("b.txt", "beta\n");
    window_info* a = open_file("a.txt");
    keys_.type("b.txt").keys("Enter");
    run_command(edit, a);
    window_info* b = state.current_window;
    ASSERT_NE(b, a);
    EXPECT_FALSE(a->visible);
    EXPECT_EQ(b->file->name, "b.txt");
    EXPECT_EQ(cells(0, 0, 10), " 2a  b.txt");
    EXPECT_EQ(cells(1, 0, 4), "beta");
    EXPECT_EQ(cells(24, 3, 1), "2");
    EXPECT_EQ(cells(24, 8, 1), "2");

    // Esc at the prompt does nothing; a file already loaded is loaded again.
    keys_.keys("Esc");
    run_command(edit, b);
    EXPECT_EQ(state.file_count, 2);
    keys_.type("a.txt").keys("Enter");
    run_command(edit, b);
    EXPECT_EQ(state.file_count, 3);
    EXPECT_NE(state.current_window->file, a->file);
    EXPECT_TRUE(windows_consistent());
}

// No key is queued, so the command stops at its first key read with the prompt still showing.
TEST_F(file_commands_test, edit_file_shows_its_prompt_on_the_window_bottom_row) {
    window_info* w = open_file("x.txt");
    EXPECT_THROW(run_command(edit, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 14), "File to edit: ");
}

TEST_F(file_commands_test, save_writes_a_modified_file_and_nothing_else) {
    write_file("a.txt", "first\r\nsecond\r\n");
    window_info* w = open_file("a.txt");
    write_file("a.txt", "changed on disk\n");
    std::string row = cells(23, 0, 80);
    run_command(save, w);  // not modified: nothing written, nothing shown
    EXPECT_EQ(read_file("a.txt"), "changed on disk\n");
    EXPECT_EQ(cells(23, 0, 80), row);

    change_line(w, "FIRST");
    keys_.type("y");  // to "File changed on disk since it was read. Overwrite? (y/n)"
    run_command(save, w);
    EXPECT_EQ(read_file("a.txt"), "FIRST\r\nsecond\r\n");
    EXPECT_EQ(w->file->modified, 0);
    EXPECT_FALSE(state.line_buffer_active);
    EXPECT_EQ(cells(23, 0, 80), row);  // the "Saving" row is put back

    modes.line_ending = line_ending_lf;
    modes.omit_eof_mark = 0;
    w->file->modified = 1;
    run_command(save, w);
    EXPECT_EQ(read_file("a.txt"), "FIRST\nsecond\n\x1a");
}

// The callback runs each time the screen is presented and keeps the bottom row as long as the disk
// still holds the old text. The old text ends in a bare newline and the saved one in CR LF, so the
// two cannot be confused.
TEST_F(file_commands_test, saving_is_on_screen_while_the_file_is_written) {
    write_file("a.txt", "first\n");
    window_info* w = open_file("a.txt");
    change_line(w, "FIRST");
    std::string row_while_written;
    // The screen as presented before the file was written.
    keys_.on_present = [&](const plat::text_screen&) {
        if (read_file("a.txt") == "first\n") row_while_written = cells(23, 0, 14);
    };
    run_command(save, w);
    // The callback refers to local variables of this test, while keys_ belongs to the fixture and
    // outlives them.
    keys_.on_present = nullptr;
    EXPECT_EQ(row_while_written, "Saving 'a.txt'");
    EXPECT_EQ(read_file("a.txt"), "FIRST\r\n");
}

TEST_F(file_commands_test, save_shows_what_it_writes_and_why_it_failed) {
    file_info* f = add_file("text\n", "missing/dir.txt");
    ASSERT_EQ(open_window(), 0);
    f->modified = 1;
    EXPECT_THROW(run_command(save, state.current_window), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("cannot write to 'missing/dir.txt' - No such file or directory"));
    EXPECT_EQ(f->modified, 1);

    // A name whose attributes say read-only (here a directory without write bits).
    ASSERT_EQ(mkdir("locked", 0555), 0);
    f->name = "locked";
    f->read_from = stamp_of("locked");  // as if read from there
    keys_.keys("Enter");
    EXPECT_EQ(save_file(state.current_window), -1);
    EXPECT_EQ(f->modified, 1);
    f->name = "locked";
    EXPECT_THROW(run_command(save, state.current_window), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("file  'locked' is Read Only"));
}

// Run as root (who may write any file) this shows that the attribute, not
// the right to write, decides.
TEST_F(file_commands_test, a_read_only_file_is_protected_against_every_user) {
    write_file("ro.txt", "kept\n");
    ASSERT_EQ(chmod("ro.txt", 0444), 0);
    window_info* w = open_file("ro.txt");
    change_line(w, "lost?");
    EXPECT_THROW(run_command(save, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("file  'ro.txt' is Read Only"));
    EXPECT_EQ(read_file("ro.txt"), "kept\n");
    // The refused save leaves the edit in memory, still marked as not written.
    EXPECT_EQ(w->file->modified, 1);

    // Save As onto it asks the write-protect question; No keeps it.
    keys_.type("ro.txt").keys("Enter").type("y");
    EXPECT_THROW(run_command(save_as, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 50), "File is write protected! Overwrite anyway? (y/n): ");
    keys_.type("n");
    EXPECT_THROW(run_command(save_as, w), plat::script_used_up);
    EXPECT_EQ(read_file("ro.txt"), "kept\n");
}

TEST_F(file_commands_test, a_file_without_a_name_asks_for_one_and_esc_keeps_it_open) {
    window_info* w = open_file("");
    change_line(w, "words");
    EXPECT_THROW(run_command(save, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 15), "New file name: ");

    keys_.keys("Esc");
    EXPECT_EQ(save_file(w), -1);
    EXPECT_EQ(w->file->modified, 1);
    keys_.keys("Esc");
    run_command(file_close, w);
    EXPECT_EQ(state.window_count, 1);
    EXPECT_FALSE(state.quit_requested);

    keys_.type("named.txt").keys("Enter");
    run_command(file_close, w);
    EXPECT_EQ(read_file("named.txt"), "words\r\n");
    EXPECT_TRUE(state.quit_requested);
}

// Save As clears the modified flag although a.txt still holds its old text, because the edit is
// now on disk in the copy. The record keeps the name a.txt, so the next plain save goes there and
// not to the copy.
TEST_F(file_commands_test, save_as_writes_elsewhere_and_the_file_keeps_its_name) {
    write_file("a.txt", "original\n");
    window_info* w = open_file("a.txt");
    change_line(w, "edited");
    keys_.type("copy.txt").keys("Enter");
    run_command(save_as, w);
    EXPECT_EQ(read_file("copy.txt"), "edited\r\n");
    EXPECT_EQ(read_file("a.txt"), "original\n");
    EXPECT_EQ(w->file->modified, 0);
    EXPECT_EQ(w->file->name, "a.txt");

    change_line(w, "again");
    run_command(save, w);
    EXPECT_EQ(read_file("a.txt"), "again\r\n");
    EXPECT_EQ(read_file("copy.txt"), "edited\r\n");
}

TEST_F(file_commands_test, save_as_over_an_existing_file_asks_first) {
    write_file("a.txt", "mine\n");
    write_file("other.txt", "theirs\n");
    window_info* w = open_file("a.txt");
    keys_.type("other.txt").keys("Enter");
    EXPECT_THROW(run_command(save_as, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), padded_row("Overwrite existing file? (y/n): "));

    // The x is no answer and is passed over. The capital N counts as no.
    keys_.type("other.txt").keys("Enter").type("xN");
    EXPECT_EQ(save_file_as(w), -1);
    EXPECT_EQ(read_file("other.txt"), "theirs\n");
    // Esc declines here. At the question about abandoning changes it means yes.
    keys_.type("other.txt").keys("Enter Esc");
    EXPECT_EQ(save_file_as(w), -1);
    keys_.type("other.txt").keys("Enter").type("y");
    EXPECT_EQ(save_file_as(w), 0);
    EXPECT_EQ(read_file("other.txt"), "mine\r\n");

    // Declining the write-protect question writes nothing either.
    ASSERT_EQ(chmod("other.txt", 0444), 0);
    // One key for each question: y to overwrite, then n to the write protection. The next try
    // answers yes to both.
    keys_.type("other.txt").keys("Enter").type("yn");
    EXPECT_EQ(save_file_as(w), -1);
    keys_.type("other.txt").keys("Enter").type("yy");
    EXPECT_EQ(save_file_as(w), 0);
    int a = 0;
    ASSERT_EQ(get_attributes("other.txt", &a), 0);
    EXPECT_EQ(a & 1, 0);  // made writable
}

TEST_F(file_commands_test, a_file_loaded_cut_short_is_saved_only_under_a_name_asked_for) {
    // A pool too small for the file: the load stops with "too big".
    std::string big;
    // The 200 lines add up to 6890 bytes, more than the pool of 4096 bytes made below can hold.
    for (int i = 0; i < 200; ++i) big += "a line of the big file, number " + std::to_string(i) + "\n";
    write_file("big.txt", big);
    // The state has to be reset before the small pool is allocated, and the pool needs its
    // starting text before a file can be loaded.
    reset_editor_state();
    ASSERT_EQ(allocate_pool_bytes(4096), 0);
    start_pool_text();
    keys_.keys("Enter");
    // The result 1 means that part of the file was loaded and can be shown, unlike -1, which
    // leaves no file.
    ASSERT_EQ(load_file("big.txt"), 1);
    ASSERT_EQ(open_window(), 0);
    window_info* w = state.current_window;
    EXPECT_TRUE(is_cut_short(w->file));
    w->file->modified = 1;

    // The record has a name, yet a plain save asks for one. Writing the part in memory to big.txt
    // would destroy the rest of the file.
    EXPECT_THROW(run_command(save, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 15), "New file name: ");
    EXPECT_EQ(read_file("big.txt"), big);
    keys_.type("part.txt").keys("Enter");
    EXPECT_EQ(save_file(w), 0);
    EXPECT_EQ(read_file("big.txt"), big);
    EXPECT_LT(read_file("part.txt").size(), big.size());
}

TEST_F(file_commands_test, file_and_close_closes_an_unmodified_window_at_once) {
    write_file("a.txt", "x\n");
    window_info* w = open_file("a.txt");
    run_command(file_close, w);
    EXPECT_TRUE(state.quit_requested);
    EXPECT_EQ(read_file("a.txt"), "x\n");
}

TEST_F(file_commands_test, quit_asks_only_when_the_last_visible_window_of_a_modified_file_goes) {
    write_file("a.txt", "keep me\n");
    window_info* w = open_file("a.txt");
    go_to_line(w, 1, 5);
    w->cursor_row = 1;
    change_line(w, "changed");
    run_command(split, w);
    window_info* lower = state.current_window;

    run_command(quit, lower);  // the file is still shown above: no question
    EXPECT_EQ(state.window_count, 1);
    EXPECT_EQ(state.current_window, w);

    EXPECT_THROW(run_command(quit, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), padded_row("Abandon changes? (y/n): "));
    keys_.type("xN");
    run_command(quit, w);  // no keeps the window
    EXPECT_EQ(state.window_count, 1);
    EXPECT_FALSE(state.quit_requested);
    EXPECT_EQ(w->file->modified, 1);

    keys_.keys("Esc");
    run_command(quit, w);  // Esc abandons the changes
    EXPECT_TRUE(state.quit_requested);
    EXPECT_EQ(read_file("a.txt"), "keep me\n");
}

TEST_F(file_commands_test, quit_with_a_hidden_window_of_the_same_file_still_asks) {
    window_info* w = open_file("a.txt");
    w->file->modified = 1;
    open_file("b.txt");
    state.current_window->visible = false;
    w->visible = true;
    state.current_window = w;
    ASSERT_EQ(new_window_record(0, 23, w->file), 0);  // a hidden second window on a.txt
    newest_window()->line = w->file->text_start;
    newest_window()->line_number = 1;
    newest_window()->letter = w->file->next_window_letter++;
    keys_.type("y");
    run_command(quit, w);
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(state.file_count, 1);
    EXPECT_EQ(state.current_window->file->name, "b.txt");
    EXPECT_TRUE(windows_consistent());
}

// The letters typed replace the old attributes as a set. The file starts with A, and after rh it
// has H and R but no A. Letters that are not known add nothing, so an answer made up of them
// clears the attributes.
TEST_F(file_commands_test, attributes_are_set_from_the_letters_typed) {
    write_file("a.txt", "x\n");
    window_info* w = open_file("a.txt");
    go_to_line(w, 1, 1);
    run_command(split, w);
    EXPECT_EQ(cells(0, 52, 4), "A---");

    keys_.type("rh").keys("Enter");
    run_command(attributes, state.current_window);
    int a = 0;
    ASSERT_EQ(get_attributes("a.txt", &a), 0);
    EXPECT_EQ(a, 0x03);
    EXPECT_EQ(w->file->attributes, 0x03);
    // Attributes belong to the file, so the titles of both its windows must be drawn again, also
    // the one that is not current.
    EXPECT_EQ(cells(0, 52, 4), "--HR");  // in both windows
    EXPECT_EQ(cells(2, 52, 4), "--HR");

    keys_.type("x?9").keys("Enter");  // nothing it knows: a normal file
    run_command(attributes, state.current_window);
    ASSERT_EQ(get_attributes("a.txt", &a), 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(cells(0, 52, 4), "----");

    keys_.keys("Enter");  // an empty answer changes nothing
    run_command(attributes, state.current_window);
    EXPECT_EQ(w->file->attributes, 0);
}

// The record may change only after the disk has accepted the attributes. Here there is no file to
// set them on, so the record keeps 0.
TEST_F(file_commands_test, attributes_of_a_file_not_on_disk_cannot_be_set) {
    window_info* w = open_file("new.txt");
    keys_.type("a").keys("Enter");
    EXPECT_THROW(run_command(attributes, w), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("New file attributes not set"));
    EXPECT_EQ(w->file->attributes, 0);
}

}  // namespace
}  // namespace jex_test
