// Saves that lose and expose nothing: a file another program changed since
// it was read, text after the end-of-file mark, links another user planted,
// each file's own line ending, and the reason a save failed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/files/save_file.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/text/line_buffer.h"
#include "editor/windows/window_closing.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::write_file;

constexpr const char* changed_question = "File changed on disk since it was read. Overwrite? (y/n)";
constexpr const char* eof_question = "Text after the end-of-file mark will be lost! Save anyway? (y/n): ";

class save_safety_test : public editor_test {
protected:
    testing_support::temp_dir dir_{true};

    // Opens a file in a window of its own, its line ending taken as the main
    // loop takes it.
    window_info* open_file(const std::string& name) {
        if (load_file(name) == -1 || open_window() == -1) return nullptr;
        redraw_screen(state.current_window);
        modes.line_ending = state.current_window->file->line_ending;
        return state.current_window;
    }
    void change_line(window_info* w, const char* text) {
        load_line_buffer(w->line, w->bottom_row);
        std::size_t n = std::strlen(text);
        std::memcpy(state.line_buffer, text, n);
        state.line_buffer[n] = '\n';
        state.line_buffer[n + 1] = eof_mark;
        w->file->modified = 1;
    }
    // The command run up to its question (the script ends there): the row it is on.
    std::string question_of(int command, window_info* w) {
        EXPECT_THROW(run_command(command, w), plat::script_used_up);
        return cells(w->bottom_row, 0, 80);
    }
};

// Another program's writes, each as a second writer makes them.
void append_line(const char* path) {
    std::FILE* out = std::fopen(path, "a");
    std::fputs("EXTERNAL\n", out);
    std::fclose(out);
}
void rewrite_same_size_later(const char* path) {
    write_file(path, "ONE\n");
    struct timespec later[2] = {{0, UTIME_OMIT}, {2000000000, 0}};
    utimensat(AT_FDCWD, path, later, 0);
}
void replace_by_rename(const char* path) {
    write_file("other.tmp", "one\n");
    rename("other.tmp", path);
}

TEST_F(save_safety_test, a_file_changed_on_disk_is_overwritten_only_when_the_user_says_so) {
    const struct {
        const char* what;
        void (*change)(const char*);
        std::string on_disk;
    } cases[] = {
        {"appended to", append_line, "one\nEXTERNAL\n"},
        {"rewritten, same size", rewrite_same_size_later, "ONE\n"},
        {"replaced by a rename", replace_by_rename, "one\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write_file("chg.txt", "one\n");
        window_info* w = open_file("chg.txt");
        change_line(w, "mine");
        c.change("chg.txt");

        EXPECT_EQ(question_of(cmd::save_file, w), padded_row(changed_question));
        keys_.type("n");
        EXPECT_EQ(save_file(w), -1);
        EXPECT_EQ(read_file("chg.txt"), c.on_disk);
        EXPECT_EQ(w->file->modified, 1);
        keys_.keys("Esc");
        run_command(cmd::file_and_close, w);  // F4 asks as well; Esc keeps the window
        EXPECT_EQ(read_file("chg.txt"), c.on_disk);
        EXPECT_EQ(state.quit_requested, 0);

        keys_.type("y");
        EXPECT_EQ(save_file(w), 0);
        EXPECT_EQ(read_file("chg.txt"), "mine\n");
        // What is on disk now is the editor's own: the next save asks nothing.
        change_line(w, "again");
        EXPECT_EQ(save_file(w), 0);
        EXPECT_TRUE(keys_.script_done());
        EXPECT_EQ(read_file("chg.txt"), "again\n");
        close_window(w);
        state.quit_requested = 0;
    }
}

TEST_F(save_safety_test, a_file_gone_from_disk_or_made_meanwhile) {
    write_file("gone.txt", "one\n");
    window_info* w = open_file("gone.txt");
    change_line(w, "kept");
    ASSERT_EQ(unlink("gone.txt"), 0);
    EXPECT_EQ(save_file(w), 0);  // nothing there to lose: no question
    EXPECT_EQ(read_file("gone.txt"), "kept\n");

    window_info* n = open_file("new.txt");
    change_line(n, "new text");
    write_file("new.txt", "another program's\n");
    EXPECT_EQ(question_of(cmd::save_file, n), padded_row(changed_question));
    EXPECT_EQ(read_file("new.txt"), "another program's\n");
}

TEST_F(save_safety_test, save_as_onto_the_files_own_name_counts_as_its_save) {
    write_file("own.txt", "one\n");
    window_info* w = open_file("own.txt");
    change_line(w, "mine");
    keys_.type("./own.txt").keys("Enter").type("y");
    EXPECT_EQ(save_file_as(w), 0);
    change_line(w, "again");
    EXPECT_EQ(save_file(w), 0);  // what is there is the editor's own: nothing asked
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(read_file("own.txt"), "again\n");
}

TEST_F(save_safety_test, text_after_the_end_of_file_mark_is_dropped_only_when_the_user_says_so) {
    const std::string bytes = "abc\nmid\x1A" "after\nmore\n";
    write_file("eof.txt", bytes);
    keys_.keys("Enter");  // "text after the end-of-file mark (0x1A) at byte 7 is not loaded"
    window_info* w = open_file("eof.txt");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(keys_.script_done());
    change_line(w, "ABC");

    EXPECT_EQ(question_of(cmd::save_file, w), padded_row(eof_question));
    keys_.type("n");
    EXPECT_EQ(save_file(w), -1);
    EXPECT_EQ(read_file("eof.txt"), bytes);
    keys_.type("y");
    EXPECT_EQ(save_file(w), 0);
    EXPECT_EQ(read_file("eof.txt"), "ABC\nmid\n");
    change_line(w, "abc");  // only the first save asks
    EXPECT_EQ(save_file(w), 0);
    EXPECT_TRUE(keys_.script_done());

    // A final 0x1A, or 0x1A padding, has nothing after it to lose.
    write_file("dos.txt", "dos\r\n\x1A\x1A");
    window_info* d = open_file("dos.txt");
    change_line(d, "DOS");
    EXPECT_EQ(save_file(d), 0);
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(read_file("dos.txt"), "DOS\r\n");
}

// One run of the editor: a LF file, a CR LF file and a new file, each saved
// (and a block written) with its own line ending, Ctrl-F3 changing only
// the current file's.
TEST_F(save_safety_test, each_file_keeps_the_line_ending_it_was_read_with) {
    write_file("lf.txt", "one\ntwo\n");
    write_file("crlf.txt", "one\r\ntwo\r\n");
    window_info* lf = open_file("lf.txt");
    draw_status_line();
    auto shown = [] { return cells(state.status_row, 60, 4); };
    auto press = [this](std::string_view keys) {
        keys_.keys(keys);
        main_loop_turn();
    };

    main_loop_turn();
    EXPECT_EQ(shown(), "LF  ");
    keys_.type("x");
    press("F2");
    EXPECT_EQ(read_file("lf.txt"), "xone\ntwo\n");
    keys_.keys("Alt-L Alt-W").type("block.txt");
    press("Enter");
    EXPECT_EQ(read_file("block.txt"), "xone\n");

    keys_.keys("Shift-F4").type("crlf.txt");
    press("Enter");
    EXPECT_EQ(shown(), "CRLF");
    keys_.type("y");
    press("F2");
    EXPECT_EQ(read_file("crlf.txt"), "yone\r\ntwo\r\n");

    keys_.keys("Shift-F4").type("new.txt");
    press("Enter");
    EXPECT_EQ(shown(), "CRLF");
    keys_.keys("Enter Up").type("z");  // a line to type on
    press("F2");
    EXPECT_EQ(read_file("new.txt"), "z\r\n");
    press("Ctrl-F3");  // this file only
    EXPECT_EQ(shown(), "LF  ");
    keys_.type("z");
    press("F2");
    EXPECT_EQ(read_file("new.txt"), "zz\n");

    // Back to the LF file, then the CR LF file (the other windows are
    // hidden): each brings its own.
    for (int i = 0; i < 3 && state.current_window != lf; ++i) press("Ctrl-F10");
    ASSERT_EQ(state.current_window, lf);
    EXPECT_EQ(shown(), "LF  ");
    for (int i = 0; i < 3 && state.current_window->file->name != "crlf.txt"; ++i) press("Ctrl-F10");
    ASSERT_EQ(state.current_window->file->name, "crlf.txt");
    EXPECT_EQ(shown(), "CRLF");
    keys_.type("w");
    press("F2");
    EXPECT_EQ(read_file("crlf.txt"), "ywone\r\ntwo\r\n");  // the cursor stayed after the y
}

TEST_F(save_safety_test, a_failed_save_as_says_why) {
    window_info* w = open_file("a.txt");
    change_line(w, "text");
    keys_.type("no-such-dir/b.txt").keys("Enter");
    EXPECT_EQ(question_of(cmd::save_file_as, w), warning_row("cannot write to 'no-such-dir/b.txt' - No such file or directory"));
}

// Links as the kernel's protected-symlinks rule has them: in a sticky
// directory everybody may write, only the user's own links and those of the
// directory's owner are followed. Root can give a link any owner.
class planted_link_test : public save_safety_test {
protected:
    void SetUp() override {
        save_safety_test::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "needs root to give a link another owner";
        ASSERT_EQ(mkdir("victim", 0700), 0);
        write_file("victim/secret.txt", "secret\n");
    }
    // A link to victim/secret.txt in a new directory of that mode and owner,
    // the link owned by link_owner.
    std::string plant(const char* dir, mode_t mode, uid_t dir_owner, uid_t link_owner) {
        mkdir(dir, 0755);
        chmod(dir, mode);
        EXPECT_EQ(chown(dir, dir_owner, dir_owner), 0);
        std::string link = std::string(dir) + "/notes.txt";
        EXPECT_EQ(symlink("../victim/secret.txt", link.c_str()), 0);
        EXPECT_EQ(lchown(link.c_str(), link_owner, link_owner), 0);
        return link;
    }
};

constexpr uid_t other = 4321;

TEST_F(planted_link_test, another_users_link_in_a_sticky_shared_directory_is_not_written_through) {
    const std::string link = plant("stk", 01777, 0, other);
    const std::string refused = warning_row("not following another user's link '" + link + "'");
    write_file("a.txt", "mine\n");
    window_info* w = open_file("a.txt");
    change_line(w, "planted?");

    // Save As: asked as for any existing name, then refused.
    keys_.type(link).keys("Enter").type("y");
    EXPECT_EQ(question_of(cmd::save_file_as, w), refused);
    // Alt-W: refused before anything is asked.
    set_block(w->file, line_block, 1, 0, 1, 0);
    keys_.type(link).keys("Enter");
    EXPECT_EQ(question_of(cmd::write_block, w), refused);
    // F2 on a file opened under that name.
    window_info* through = open_file(link);
    ASSERT_NE(through, nullptr);
    change_line(through, "planted?");
    EXPECT_EQ(question_of(cmd::save_file, through), refused);

    EXPECT_EQ(read_file("victim/secret.txt"), "secret\n");
    struct stat st;
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

TEST_F(planted_link_test, links_the_rule_allows_are_followed) {
    const struct {
        const char* dir;
        mode_t mode;
        uid_t dir_owner, link_owner;
    } allowed[] = {
        {"own", 01777, other, 0},         // the user's own link
        {"owners", 01777, other, other},  // the directory owner's
        {"open", 0777, 0, other},         // not sticky
        {"sticky", 01775, 0, other},      // sticky, not writable by all
    };
    window_info* w = open_file("a.txt");
    for (const auto& c : allowed) {
        SCOPED_TRACE(c.dir);
        const std::string link = plant(c.dir, c.mode, c.dir_owner, c.link_owner);
        change_line(w, c.dir);
        keys_.type(link).keys("Enter").type("y");
        EXPECT_EQ(save_file_as(w), 0);
        EXPECT_EQ(read_file("victim/secret.txt"), std::string(c.dir) + "\r\n");
    }
}

TEST_F(save_safety_test, save_as_to_a_link_that_leads_nowhere_asks_first) {
    ASSERT_EQ(symlink("nowhere.txt", "dang.txt"), 0);
    ASSERT_EQ(symlink("loop.txt", "loop.txt"), 0);  // its target cannot be looked at
    window_info* w = open_file("a.txt");
    change_line(w, "text");
    for (const char* name : {"dang.txt", "loop.txt"}) {
        keys_.type(name).keys("Enter");
        EXPECT_EQ(question_of(cmd::save_file_as, w), padded_row("Overwrite existing file? (y/n): ")) << name;
        keys_.type(name).keys("Enter").type("n");
        EXPECT_EQ(save_file_as(w), -1);
    }
    EXPECT_FALSE(testing_support::file_exists("nowhere.txt"));
    keys_.type("dang.txt").keys("Enter").type("y");
    EXPECT_EQ(save_file_as(w), 0);
    EXPECT_EQ(read_file("nowhere.txt"), "text\r\n");
}

}  // namespace
}  // namespace jex_test
