// Opening the files of the command line one at a time, patterns included.
#include "editor/files/next_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::write_file;

// Steps through a made-up command line with edit_next_file and checks which file each call opens,
// what is skipped and when a warning appears. The position is kept in state between calls:
// next_arg points at the next name, and arg_wildcard_open tells that a pattern still has matches
// to give. Passing nullptr stands for start-up, when no window exists and unusable names are
// mostly passed over without a message. With a window, the same names bring a warning that has to
// be answered first.
constexpr int edit_next = cmd::edit_next_file;

class next_file_test : public editor_test {
protected:
    testing_support::temp_dir dir_{true};
    std::vector<std::string> args_;
    std::vector<char*> argv_;

    // Installs a new command line and starts again at its first name, so a test can call it a
    // second time.
    void command_line(std::vector<std::string> args) {
        args_ = std::move(args);
        // The program name must go in before the pointers are taken, since inserting moves the
        // strings and would leave argv_ pointing at old places. For the same reason args_ must not
        // change afterwards.
        args_.insert(args_.begin(), "jex");
        argv_.clear();
        for (auto& a : args_) argv_.push_back(a.data());
        // Ends the vector as main's argv ends. The count is taken from args_ and does not include
        // it.
        argv_.push_back(nullptr);
        state.arg_vector = argv_.data();
        state.arg_count = static_cast<int>(args_.size());
        state.next_arg = 1;
        // Forgets a pattern left half done by an earlier command line.
        state.arg_wildcard_open = 0;
    }
    // Gives an empty string when no file is open, so a failed load shows up as a wrong name and
    // not as a crash.
    std::string current_name() const { return state.current_file ? state.current_file->name : std::string(); }
};

TEST_F(next_file_test, names_and_pattern_matches_are_loaded_one_per_call) {
    write_file("first.txt", "first\n");
    ASSERT_EQ(mkdir("docs", 0755), 0);
    write_file("docs/b.txt", "b\n");
    write_file("docs/a.txt", "a\n");
    write_file("docs/c.TXT", "c\n");
    write_file("docs/other.dat", "not matched\n");
    write_file("last.txt", "last\n");
    command_line({"first.txt", "docs/*.txt", "last.txt"});

    ASSERT_EQ(edit_next_file(nullptr), 0);  // as at start-up
    EXPECT_EQ(current_name(), "first.txt");
    window_info* w = state.current_window;

    std::vector<std::string> opened;
    for (int i = 0; i < 4; ++i) {
        run_command(edit_next, state.current_window);
        opened.push_back(current_name());
        EXPECT_EQ(state.current_window->file, state.current_file);
    }
    // Each match with the pattern's directory in front, in name order.
    EXPECT_EQ(opened, (std::vector<std::string>{"docs/a.txt", "docs/b.txt", "docs/c.TXT", "last.txt"}));
    EXPECT_EQ(state.file_count, 5);
    EXPECT_FALSE(w->visible);
    EXPECT_EQ(cells(0, 5, 8), "last.txt");

    EXPECT_THROW(run_command(edit_next, state.current_window), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("No more files to load "));
    keys_.keys("Enter");
    EXPECT_EQ(edit_next_file(state.current_window), -1);
    EXPECT_EQ(state.file_count, 5);
    EXPECT_TRUE(windows_consistent());
}

TEST_F(next_file_test, a_pattern_matching_nothing_is_reported_and_skipped) {
    write_file("a.txt", "a\n");
    write_file("z.txt", "z\n");
    command_line({"a.txt", "*.none", "z.txt"});
    ASSERT_EQ(edit_next_file(nullptr), 0);
    EXPECT_THROW(run_command(edit_next, state.current_window), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("Invalid path or file name "));

    // Once the warning is read, the same Alt-F4 goes on to the next name.
    command_line({"*.none", "z.txt"});
    keys_.keys("Enter");
    run_command(edit_next, state.current_window);
    EXPECT_EQ(current_name(), "z.txt");
    // Just the one Enter was needed, so the pattern caused a single warning.
    EXPECT_TRUE(keys_.script_done());
}

// No keys are queued, so a warning for either bad name would throw and fail the test.
TEST_F(next_file_test, at_start_up_unusable_names_are_passed_over_quietly) {
    write_file("good.txt", "good\n");
    command_line({"*.none", "no/such/dir/new.txt", "good.txt"});
    EXPECT_EQ(edit_next_file(nullptr), 0);
    EXPECT_EQ(current_name(), "good.txt");
    // The program name and three names make 4 entries, so the position is now past the last one.
    EXPECT_EQ(state.next_arg, 4);
}

TEST_F(next_file_test, a_name_in_a_directory_that_does_not_exist_is_reported_and_skipped) {
    write_file("a.txt", "a\n");
    write_file("z.txt", "z\n");
    command_line({"a.txt", "nowhere/new.txt", "z.txt"});
    ASSERT_EQ(edit_next_file(nullptr), 0);
    // The same kind of name that start-up passes over quietly needs a key here, because there is a
    // window to show the warning in.
    keys_.keys("Enter");
    run_command(edit_next, state.current_window);
    EXPECT_EQ(current_name(), "z.txt");
    EXPECT_EQ(state.file_count, 2);
}

// As a pattern, what?.txt would match both files. A file with exactly that name exists, so it is
// opened as it stands and whatX.txt is not.
TEST_F(next_file_test, a_name_that_is_a_file_is_never_a_pattern) {
    write_file("what?.txt", "literal\n");
    write_file("whatX.txt", "a match\n");
    command_line({"what?.txt", "new*.txt"});
    ASSERT_EQ(edit_next_file(nullptr), 0);
    EXPECT_EQ(current_name(), "what?.txt");
    EXPECT_EQ(state.current_file->line_count, 1);

    // A pattern that matches nothing at start-up is passed over, and with no
    // names left the result is -1.
    EXPECT_EQ(edit_next_file(nullptr), -1);
    EXPECT_EQ(state.file_count, 1);
}

TEST_F(next_file_test, a_name_that_does_not_exist_is_opened_as_a_new_file) {
    command_line({"brand new.txt"});
    ASSERT_EQ(edit_next_file(nullptr), 0);
    EXPECT_EQ(current_name(), "brand new.txt");
    EXPECT_EQ(state.current_file->line_count, 0);
    EXPECT_EQ(state.current_window->line_number, 1);
}

// The directory exists, so it is not taken for a new file, and loading it fails with a warning
// even at start-up. The failed name leaves no record behind, hence a count of 1.
TEST_F(next_file_test, a_file_that_cannot_be_loaded_gives_way_to_the_next) {
    ASSERT_EQ(mkdir("adir", 0755), 0);
    write_file("b.txt", "b\n");
    command_line({"adir", "b.txt"});
    keys_.keys("Enter");  // the load's own warning
    ASSERT_EQ(edit_next_file(nullptr), 0);
    EXPECT_EQ(current_name(), "b.txt");
    EXPECT_EQ(state.file_count, 1);
}

// The directory sub.txt fits the pattern by name but must not be offered as a match.
TEST_F(next_file_test, directories_do_not_match_a_pattern) {
    ASSERT_EQ(mkdir("sub.txt", 0755), 0);
    write_file("real.txt", "real\n");
    command_line({"*.txt"});
    ASSERT_EQ(edit_next_file(nullptr), 0);
    EXPECT_EQ(current_name(), "real.txt");
    // Answers the warning that no files are left.
    keys_.keys("Enter");
    EXPECT_EQ(edit_next_file(state.current_window), -1);
    // The search for matches has been closed after its last one, so a later call would not try to
    // continue it.
    EXPECT_EQ(state.arg_wildcard_open, 0);
}

}  // namespace
}  // namespace jex_test
