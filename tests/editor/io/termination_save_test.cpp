// Ending on SIGHUP or SIGTERM: unsaved changes go to NAME.save files.
#include "editor/io/termination_save.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/line_buffer.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::file_exists;
using testing_support::read_file;
using testing_support::write_file;

// The tests name files relative to the working directory, so the save names they compare are bare
// too, except for the one that goes to HOME.
class termination_save_test : public editor_test {
protected:
    testing_support::temp_dir dir_{true};

    // open_window takes no file, so it has to follow load_file at once. If either gives -1 the
    // result is nullptr, which the tests use without a check.
    window_info* open_file(const std::string& name) {
        if (load_file(name) == -1 || open_window() == -1) return nullptr;
        return state.current_window;
    }
};

TEST_F(termination_save_test, every_unsaved_file_goes_beside_itself_and_nothing_is_replaced) {
    write_file("changed.txt", "old one\r\nold two\r\n");
    write_file("clean.txt", "clean\n");
    write_file("edited.txt", "first\nsecond\nthird\n");
    window_info* changed = open_file("changed.txt");
    std::memcpy(changed->file->text_start, "new", 3);
    changed->file->modified = 1;
    open_file("clean.txt");
    window_info* unnamed = open_file("");
    unnamed->file->modified = 1;
    // The line being edited counts, though it is not back in the pool yet.
    window_info* edited = open_file("edited.txt");
    edited->line = edited->file->text_start + 6;
    edited->line_number = 2;
    load_line_buffer(edited->line, edited->bottom_row);
    std::memcpy(state.line_buffer, "SECOND, longer than before\n\x1a", 28);
    const std::string pool_before(state.pool_start, state.text_end);
    modes.line_ending = line_ending_crlf;  // as another file's; each is written with its own

    std::vector<rescued_file> rescued = save_unsaved_files();
    ASSERT_EQ(rescued.size(), 3u);
    EXPECT_EQ(rescued[0].save_name, "changed.txt.save");
    EXPECT_EQ(rescued[1].save_name, "jex.save");
    EXPECT_EQ(rescued[2].save_name, "edited.txt.save");
    EXPECT_EQ(read_file("changed.txt.save"), "new one\r\nold two\r\n");
    EXPECT_EQ(read_file("jex.save"), "");
    EXPECT_EQ(read_file("edited.txt.save"), "first\nSECOND, longer than before\nthird\n");
    EXPECT_FALSE(file_exists("clean.txt.save"));
    EXPECT_EQ(read_file("changed.txt"), "old one\r\nold two\r\n");
    EXPECT_EQ(read_file("edited.txt"), "first\nsecond\nthird\n");
    EXPECT_EQ(std::string(state.pool_start, state.text_end), pool_before);
    EXPECT_TRUE(state.line_buffer_active);
}

TEST_F(termination_save_test, a_save_name_that_is_a_file_being_edited_is_not_used) {
    write_file("a", "a text\n");
    write_file("a.save", "a file of its own\n");
    window_info* a = open_file("a");
    a->file->modified = 1;
    open_file("a.save");
    std::vector<rescued_file> rescued = save_unsaved_files();
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(rescued[0].save_name, "a.save.2");
    EXPECT_EQ(read_file("a.save"), "a file of its own\n");
    EXPECT_EQ(read_file("a.save.2"), "a text\n");

    // Two copies of one file loaded: each gets its own save file.
    open_file("a")->file->modified = 1;
    rescued = save_unsaved_files();
    ASSERT_EQ(rescued.size(), 2u);
    EXPECT_NE(rescued[0].save_name, rescued[1].save_name);
}

TEST_F(termination_save_test, an_existing_save_file_or_planted_link_is_never_opened) {
    write_file("victim", "not to be touched\n");
    ASSERT_EQ(symlink("victim", "a.save"), 0);     // planted link
    write_file("b.save", "an earlier rescue\n");   // an earlier rescue
    // A test for existence that follows links would take this name as free, and creating the file
    // through it would make "nowhere".
    ASSERT_EQ(symlink("nowhere", "b.save.2"), 0);  // a dangling link
    // Neither "a" nor "b" is on disk: each opens as an empty new file, and saving creates only its
    // save file, as the list of names below shows.
    open_file("a")->file->modified = 1;
    open_file("b")->file->modified = 1;
    std::vector<rescued_file> rescued = save_unsaved_files();
    ASSERT_EQ(rescued.size(), 2u);
    EXPECT_EQ(rescued[0].save_name, "a.save.2");
    EXPECT_EQ(rescued[1].save_name, "b.save.3");
    EXPECT_EQ(read_file("victim"), "not to be touched\n");
    EXPECT_EQ(read_file("b.save"), "an earlier rescue\n");
    struct stat st;
    // lstat looks at the link itself; stat would follow it and fail, as its target does not exist.
    ASSERT_EQ(lstat("b.save.2", &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_FALSE(file_exists("nowhere"));
    // Only complete save files: no temporary file is left.
    EXPECT_EQ(testing_support::names_in("."),
              (std::set<std::string>{"victim", "a.save", "a.save.2", "b.save", "b.save.2", "b.save.3"}));
}

TEST_F(termination_save_test, a_directory_that_takes_no_file_sends_the_copy_home) {
    testing_support::temp_dir home;
    const char* old_home = std::getenv("HOME");
    std::string saved_home = old_home ? old_home : "";
    setenv("HOME", home.path().c_str(), 1);
    ASSERT_EQ(mkdir("gone", 0755), 0);
    write_file("gone/notes.txt", "notes\n");
    window_info* w = open_file("gone/notes.txt");
    w->file->modified = 1;
    std::remove("gone/notes.txt");
    rmdir("gone");

    std::vector<rescued_file> rescued = save_unsaved_files();
    ASSERT_EQ(rescued.size(), 1u);
    EXPECT_EQ(rescued[0].save_name, home.file("notes.txt.save"));
    EXPECT_EQ(read_file(home.file("notes.txt.save")), "notes\n");
    if (old_home)
        setenv("HOME", saved_home.c_str(), 1);
    else
        unsetenv("HOME");
}

TEST_F(termination_save_test, the_routine_ends_the_program_with_the_signal_status) {
    write_file("x.txt", "x\n");
    open_file("x.txt")->file->modified = 1;
    try {
        end_on_signal(SIGHUP);
        ADD_FAILURE() << "end_on_signal returned";
    } catch (const plat::program_ended& e) {
        EXPECT_EQ(e.status, 128 + SIGHUP);
    }
    EXPECT_EQ(read_file("x.txt.save"), "x\n");
    EXPECT_EQ(state.file_list, nullptr);  // the exit steps ran
}

}  // namespace
}  // namespace jex_test
