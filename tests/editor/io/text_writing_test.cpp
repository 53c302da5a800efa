// Writing text to files: both line-end conventions, the end-of-file byte,
// blocks, and saving that never destroys the previous file.
#include "editor/io/text_writing.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/io/file_attributes.h"
#include "editor/io/safe_replace.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/window_support.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/dos/attributes.h"
#include "platform/terminal/program_exit.h"
#include "platform/util/unique_fd.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::temp_dir;
using testing_support::write_file;

using testing_support::file_size_limit;
using testing_support::names_in;

// Editor text is written to files in a temporary directory, and the tests compare the bytes,
// names, modes and links found on disk afterwards. The saving tests put text in the pool with
// add_file, adjust the shared modes and state, and then go through save or call the write and
// append functions directly; these return 0 on success and -1 on failure. Failures are forced with
// a file size limit or by killing a forked child, after which the old content must still be there.
// Blocks need state.block_file and the file's block columns set before the call, because the
// arguments carry just two positions and the kind.
class file_saving_test : public editor_test {
protected:
    // Saves f whole the way the save command does.
    int save(const file_info* f, const std::string& path) {
        // In the pool the end-of-file byte is the last one before file_end, so taking off the
        // flag, 0 or 1, keeps or drops exactly that byte.
        return write_file_text(path.c_str(), f->text_start, f->file_end - modes.omit_eof_mark, no_block);
    }
    // gtest builds a new fixture for each test, so a test can compare the whole directory listing
    // to find stray files.
    temp_dir dir_;
};

// Only LF ends a line in the pool. The lone CR in "two\rx" therefore passes through unchanged
// under both conventions, while the empty second line becomes a bare line end.
TEST_F(file_saving_test, both_line_end_conventions_with_and_without_the_end_of_file_byte) {
    file_info* f = add_file("one\n\ntwo\rx\n");
    struct case_t {
        line_ending_mode line_ending;
        int omit_eof_mark;
        std::string bytes;
    } cases[] = {
        {line_ending_crlf, 1, "one\r\n\r\ntwo\rx\r\n"},
        {line_ending_crlf, 0, "one\r\n\r\ntwo\rx\r\n\x1A"},
        {line_ending_lf, 1, "one\n\ntwo\rx\n"},
        {line_ending_lf, 0, "one\n\ntwo\rx\n\x1A"},
    };
    for (const case_t& c : cases) {
        modes.line_ending = c.line_ending;
        modes.omit_eof_mark = c.omit_eof_mark;
        // The name is the same in each case, so from the second case on an existing file is
        // replaced. The third writes 11 bytes over 15, and a tail left from the longer file would
        // show.
        std::string path = dir_.file("out.txt");
        ASSERT_EQ(save(f, path), 0);
        EXPECT_EQ(read_file(path), c.bytes) << c.line_ending << c.omit_eof_mark;
    }
    EXPECT_EQ(names_in(dir_.path()), std::set<std::string>{"out.txt"});
}

TEST_F(file_saving_test, large_text_converts_across_the_staging_area) {
    // The text comes to a little over 5 MiB, 3 in short lines and 2 in a single line, so a pool of
    // 16 MiB is set up before add_file fills it.
    ASSERT_EQ(allocate_pool_bytes(std::size_t{16} << 20), 0);
    start_pool_text();
    std::string text;
    // Line lengths run from 0 to 96 and start over. One round takes 4753 bytes, an odd number, so
    // line ends keep shifting against a buffer of a power-of-two size.
    for (int i = 0; text.size() < (std::size_t{3} << 20); ++i)
        text += std::string(static_cast<std::size_t>(i % 97), 'k') + "\n";
    text += std::string(std::size_t{1} << 21, 'L') + "\n";  // a line longer than the staging area
    file_info* f = add_file(text);
    std::string path = dir_.file("big.txt");
    ASSERT_EQ(save(f, path), 0);
    // The mode is left at its initial CRLF, so the file must hold the text with a CR put before
    // each LF.
    std::string expected;
    for (char c : text) {
        if (c == '\n') expected += '\r';
        expected += c;
    }
    std::string written = read_file(path);
    EXPECT_EQ(written.size(), expected.size());
    // Comparing inside EXPECT_TRUE keeps gtest from printing two strings of several megabytes when
    // they differ.
    EXPECT_TRUE(written == expected);
}

TEST_F(file_saving_test, a_save_that_fails_part_way_leaves_the_old_file_intact) {
    // With its CR this is 20002 bytes, far past the limit of 4096 below, so writing begins and
    // then fails.
    file_info* f = add_file(std::string(20000, 'n') + "\n");
    std::string path = dir_.file("keep.txt");
    write_file(path, "the old text\r\n");
    chmod(path.c_str(), 0640);
    std::string linked = dir_.file("second-name.txt");
    std::string other = dir_.file("other.txt");
    write_file(other, "other old text\r\n");
    // The second hard link decides how other.txt is saved. Renaming a new file over it would part
    // the two names, so it has to be written in place.
    ASSERT_EQ(link(other.c_str(), linked.c_str()), 0);
    {
        // The three saves under the limit cover a file with one name, a file with two names and a
        // name that does not exist yet.
        file_size_limit limit(4096);
        EXPECT_EQ(save(f, path), -1);
        EXPECT_EQ(save(f, other), -1);  // written in place: put back from its copy
        EXPECT_EQ(save(f, dir_.file("new.txt")), -1);
    }
    EXPECT_EQ(read_file(path), "the old text\r\n");
    EXPECT_EQ(read_file(other), "other old text\r\n");
    // Reading the second name as well shows that the shared file itself was restored. A fresh copy
    // under other.txt alone would leave the half-written text here.
    EXPECT_EQ(read_file(linked), "other old text\r\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // No half-written file and no temporary file is left behind.
    EXPECT_EQ(names_in(dir_.path()), (std::set<std::string>{"keep.txt", "other.txt", "second-name.txt"}));
}

TEST_F(file_saving_test, an_append_that_fails_part_way_is_cut_back) {
    file_info* f = add_file(std::string(20000, 'a') + "\n");
    std::string path = dir_.file("log.txt");
    write_file(path, "before\n");
    {
        file_size_limit limit(4096);
        // The range ends before the end-of-file byte whatever modes.omit_eof_mark says, since this
        // call does not go through save.
        EXPECT_EQ(append_file_text(path.c_str(), f->text_start, f->file_end - 1, no_block), -1);
        EXPECT_EQ(append_file_text(dir_.file("new-log.txt").c_str(), f->text_start, f->file_end - 1, no_block), -1);
    }
    EXPECT_EQ(read_file(path), "before\n");
    EXPECT_EQ(names_in(dir_.path()), std::set<std::string>{"log.txt"});
    file_info* g = add_file("more\n");
    modes.line_ending = line_ending_lf;
    // A later append must start at byte 7, right after "before\n"; anything left from the failed
    // one would stand in between.
    EXPECT_EQ(append_file_text(path.c_str(), g->text_start, g->file_end - 1, no_block), 0);
    EXPECT_EQ(read_file(path), "before\nmore\n");
}

// A save killed while it writes a file with several names in place: the old
// text stays beside it under a name that says what it is, and opening the
// file names it.
TEST_F(file_saving_test, a_save_killed_in_place_leaves_a_backup_that_opening_reports) {
    ASSERT_EQ(allocate_pool_bytes(std::size_t{96} << 20), 0);
    start_pool_text();
    std::string line(99, 'n');
    line += '\n';
    std::string text;
    text.reserve(std::size_t{64} << 20);
    while (text.size() < (std::size_t{64} << 20)) text += line;
    file_info* f = add_file(text);
    const off_t full = static_cast<off_t>(text.size() / 100 * 101);
    std::string path = dir_.file("keep.txt");
    write_file(path, "the old text\r\n");
    ASSERT_EQ(link(path.c_str(), dir_.file("other-name.txt").c_str()), 0);

    // Each write to the file wakes the test.
    plat::unique_fd writes(inotify_init1(IN_CLOEXEC));
    ASSERT_TRUE(writes);
    ASSERT_GE(inotify_add_watch(writes.get(), path.c_str(), IN_MODIFY), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The save runs at the lowest priority, so that on a busy machine the
    // watching below sees it write rather than the other way round.
    if (child == 0) _exit(setpriority(PRIO_PROCESS, 0, 19) == 0 && save(f, path) == 0 ? 0 : 1);
    // Killed while the file is being written over (no longer the old 14
    // bytes, not yet all of the new text) and the safe copy is there. Watched
    // until the save ends, however long it takes.
    const std::string backup = dir_.file("keep.txt.jex-backup");
    bool killed = false;
    for (off_t size = 0; !killed && size != full;) {
        pollfd ready{writes.get(), POLLIN, 0};
        if (poll(&ready, 1, 30000) != 1) break;  // the save wrote nothing for 30 s
        alignas(inotify_event) char events[4096];
        if (read(writes.get(), events, sizeof events) <= 0) break;
        struct stat st;
        if (stat(path.c_str(), &st) != 0) break;
        size = st.st_size;
        if (size != 14 && size < full && access(backup.c_str(), F_OK) == 0) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(killed) << "the save ended before it could be killed";
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(read_file(backup), "the old text\r\n");

    // Opening the file warns of what the interrupted save left.
    EXPECT_THROW(load_file(path), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("an interrupted save left '" + dir_.file("keep.txt.jex-backup") + "'"));
}

// A file written in place whose directory takes no new file: its safe copy
// goes to the user's state directory, private, and a copy a killed save
// left there is named when the file is opened. Root, for whom every
// directory takes new files, saves as a second user.
TEST_F(file_saving_test, the_safe_copy_beside_a_closed_directory_is_private_and_named_after_a_kill) {
    ASSERT_EQ(allocate_pool_bytes(std::size_t{40} << 20), 0);
    start_pool_text();
    const std::string old_text(std::size_t{16} << 20, 'o');
    file_info* f = add_file(std::string((std::size_t{16} << 20) - 1, 'n') + "\n");
    const bool as_other_user = geteuid() == 0;
    chmod(dir_.path().c_str(), 0755);
    const std::string state_home = dir_.file("state");
    ASSERT_EQ(mkdir(state_home.c_str(), 0777), 0);
    chmod(state_home.c_str(), 0777);
    ASSERT_EQ(setenv("XDG_STATE_HOME", state_home.c_str(), 1), 0);
    const std::string closed = dir_.file("closed");
    ASSERT_EQ(mkdir(closed.c_str(), 0755), 0);
    const std::string path = closed + "/keep.txt";
    write_file(path, "small old text\n");
    chmod(path.c_str(), 0666);
    chmod(closed.c_str(), 0555);

    // fork_save: a child that saves f over path (as a second user for root).
    auto fork_save = [&] {
        pid_t child = fork();
        if (child == 0) {
            if (as_other_user && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
            _exit(save(f, path) == 0 ? 0 : 1);
        }
        return child;
    };
    // A save that completes leaves nothing, here or there.
    int status = 0;
    pid_t child = fork_save();
    ASSERT_GT(child, 0);
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file(path).size(), (std::size_t{16} << 20) + 1);  // the LF as CR LF
    EXPECT_EQ(names_in(closed), std::set<std::string>{"keep.txt"});
    const std::string copies = state_home + "/jex";
    struct stat st;
    ASSERT_EQ(stat(copies.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_TRUE(names_in(copies).empty());

    // Killed once its copy is there.
    chmod(closed.c_str(), 0755);
    write_file(path, old_text);
    chmod(closed.c_str(), 0555);
    child = fork_save();
    ASSERT_GT(child, 0);
    std::set<std::string> left;
    for (int waited = 0; left.empty() && waited < 20000 && waitpid(child, &status, WNOHANG) == 0; ++waited) {
        left = names_in(copies);
        if (left.empty()) usleep(1000);
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ASSERT_EQ(left.size(), 1u) << "the save ended before its copy was seen";
    const std::string copy = copies + "/" + *left.begin();
    ASSERT_EQ(stat(copy.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(copy.substr(copy.size() - 11), ".jex-backup");
    EXPECT_EQ(left.begin()->substr(0, 9), "keep.txt.");

    EXPECT_EQ(interrupted_save_files(path), std::vector<std::string>{copy});
    EXPECT_THROW(load_file(path), plat::script_used_up);
    EXPECT_EQ(cells(23, 0, 80), warning_row("an interrupted save left '" + copy + "'"));
    chmod(closed.c_str(), 0755);
    unsetenv("XDG_STATE_HOME");
}

TEST_F(file_saving_test, saving_keeps_permissions_owner_and_dos_attributes) {
    file_info* f = add_file("new\n");
    std::string path = dir_.file("kept.txt");
    write_file(path, "old\n");
    chmod(path.c_str(), 0604);
    // Changing the owner takes root, so the owner checks below run only if chown succeeded; the
    // attribute checks depend on their own setup in the same way.
    bool owner_settable = geteuid() == 0 && chown(path.c_str(), 4321, 4321) == 0;
    bool xattrs = plat::set_file_attributes(path.c_str(), plat::attr_hidden | plat::attr_archive) == 0;
    ASSERT_EQ(save(f, path), 0);
    EXPECT_EQ(read_file(path), "new\r\n");
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
    if (owner_settable) {
        EXPECT_EQ(st.st_uid, 4321u);
        EXPECT_EQ(st.st_gid, 4321u);
    }
    if (xattrs) {
        int attributes = 0;
        ASSERT_EQ(get_attributes(path.c_str(), &attributes), 0);
        EXPECT_EQ(attributes & plat::attr_hidden, plat::attr_hidden);
    }
}

TEST_F(file_saving_test, a_symbolic_link_is_written_through_and_stays_a_link) {
    file_info* f = add_file("through the link\n");
    mkdir(dir_.file("real").c_str(), 0755);
    std::string target = dir_.file("real/target.txt");
    write_file(target, "old\n");
    std::string link_path = dir_.file("link.txt");
    // A relative link target is resolved from the directory of the link, not from the working
    // directory.
    ASSERT_EQ(symlink("real/target.txt", link_path.c_str()), 0);
    ASSERT_EQ(save(f, link_path), 0);
    struct stat st;
    // lstat looks at the link itself; stat would follow it and report a regular file even if the
    // link were intact.
    ASSERT_EQ(lstat(link_path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(read_file(target), "through the link\r\n");
    EXPECT_EQ(names_in(dir_.file("real")), std::set<std::string>{"target.txt"});
}

TEST_F(file_saving_test, a_file_with_several_hard_links_keeps_them) {
    file_info* f = add_file("shared\n");
    std::string path = dir_.file("one.txt");
    std::string second = dir_.file("two.txt");
    write_file(path, "old\n");
    ASSERT_EQ(link(path.c_str(), second.c_str()), 0);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_EQ(save(f, path), 0);
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // An unchanged inode number shows that the file was written in place. A replacement would have
    // its own number and leave two.txt with the old text.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_nlink, 2u);
    EXPECT_EQ(read_file(second), "shared\r\n");
    EXPECT_EQ(names_in(dir_.path()), (std::set<std::string>{"one.txt", "two.txt"}));
}

TEST_F(file_saving_test, a_new_file_gets_the_usual_permissions) {
    file_info* f = add_file("x\n");
    // A fixed umask makes the result independent of the environment: 0666 without 022 is 0644. It
    // belongs to the whole process, so it is put back right after the save.
    mode_t mask = umask(022);
    std::string path = dir_.file("fresh.txt");
    EXPECT_EQ(save(f, path), 0);
    umask(mask);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
    EXPECT_EQ(save(f, dir_.file("no-such-dir/x.txt")), -1);
}

TEST_F(file_saving_test, a_long_name_is_written_under_its_full_name) {
    file_info* f = add_file("long\n", dir_.file(std::string(60, 'd') + "/" + std::string(70, 'n') + ".txt"));
    ASSERT_GT(f->name.size(), 80u);
    mkdir(dir_.file(std::string(60, 'd')).c_str(), 0755);
    ASSERT_EQ(save(f, f->name), 0);
    EXPECT_EQ(read_file(f->name), "long\r\n");
}

TEST_F(file_saving_test, blocks_write_their_columns) {
    file_info* f = add_file("0123456789\nab\nABCDEFGHIJ\nlast line\n");
    state.block_file = f;
    state.block_marked = true;
    modes.line_ending = line_ending_lf;
    pool_pos l1 = line_start(f, 1), l2 = line_start(f, 2), l3 = line_start(f, 3), l4 = line_start(f, 4);
    std::string path = dir_.file("block.txt");
    struct case_t {
        const char* name;
        block_kind kind;
        pool_pos start, end;
        int bc, ec;
        long bl, el;
        std::string bytes;
    } cases[] = {
        {"box padded to its width", box_block, l1, l3, 3, 5, 1, 3, "345\n   \nDEF\n"},
        {"stream within a line", stream_block, l1, l1, 2, 4, 1, 1, "234"},
        {"stream within a line past its end takes the LF", stream_block, l2, l2, 1, 5, 2, 2, "b\n"},
        {"stream over three lines", stream_block, l1, l3, 8, 2, 1, 3, "89\nab\nABC"},
        {"stream ending past its last line's end", stream_block, l2, l3, 0, 20, 2, 3, "ab\nABCDEFGHIJ"},
        {"line block", line_block, l2, l4, 0, 0, 2, 3, "ab\nABCDEFGHIJ\n"},
    };
    for (const case_t& c : cases) {
        f->block_kind = c.kind;
        f->block_begin_col = c.bc;
        f->block_end_col = c.ec;
        f->block_begin_line = c.bl;
        f->block_end_line = c.el;
        ASSERT_EQ(write_file_text(path.c_str(), c.start, c.end, c.kind), 0) << c.name;
        EXPECT_EQ(read_file(path), c.bytes) << c.name;
    }
    modes.line_ending = line_ending_crlf;
    f->block_kind = box_block;
    f->block_begin_col = 8;
    f->block_end_col = 9;
    ASSERT_EQ(write_file_text(path.c_str(), l1, l2, box_block), 0);
    EXPECT_EQ(read_file(path), "89\r\n  \r\n");
}

TEST_F(file_saving_test, without_a_block_nothing_is_written) {
    file_info* f = add_file("text\n");
    std::string path = dir_.file("old.txt");
    write_file(path, "old\n");
    state.block_file = nullptr;
    // no_block is not in the list because it needs no marked block. The other kinds must fail
    // before the existing file is touched.
    for (int kind : {box_block, line_block, stream_block})
        EXPECT_EQ(write_file_text(path.c_str(), f->text_start, f->file_end - 1, kind), -1);
    EXPECT_EQ(read_file(path), "old\n");
}

TEST_F(file_saving_test, a_write_protected_file_is_overwritten_only_when_the_user_says_yes) {
    std::string path = dir_.file("ro.txt");
    write_file(path, "x\n");
    chmod(path.c_str(), 0444);
    EXPECT_EQ(check_file_exists(path.c_str()), 0);
    EXPECT_EQ(check_file_exists(dir_.file("none.txt").c_str()), -1);
    // No key is scripted yet, so a missing file has to give -1 without asking; a question would
    // throw.
    EXPECT_EQ(check_write_protect(dir_.file("none.txt").c_str(), 10), -1);

    write_row(10, "text under the question");
    // x and q are no answers and are passed over, and n refuses. script_done shows that all three
    // keys were read.
    keys_.type("xqn");
    EXPECT_EQ(check_write_protect(path.c_str(), 10), -1);
    EXPECT_TRUE(keys_.script_done());
    int attributes = 0;
    ASSERT_EQ(get_attributes(path.c_str(), &attributes), 0);
    EXPECT_EQ(attributes & 1, 1);
    EXPECT_EQ(cells(10, 0, 23), "text under the question");

    keys_.type("Y");
    EXPECT_EQ(check_write_protect(path.c_str(), 10), 0);
    ASSERT_EQ(get_attributes(path.c_str(), &attributes), 0);
    // Saying yes clears the read-only bit, 1, and leaves 0x20, the DOS archive bit.
    EXPECT_EQ(attributes, 0x20);

    chmod(path.c_str(), 0444);
    // Without a key the throw leaves the question standing on row 10; after an answer the row gets
    // its old text back, as checked above.
    EXPECT_THROW(check_write_protect(path.c_str(), 10), plat::script_used_up);
    EXPECT_EQ(cells(10, 0, 50), "File is write protected! Overwrite anyway? (y/n): ");
}

}  // namespace
}  // namespace jex_test
