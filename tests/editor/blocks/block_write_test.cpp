// Writing the block to a file from Alt-W: a new file for each block kind, an
// existing one overwritten, appended to or left alone, a read-only one, the
// remembered name, and targets that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/text_pool.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::write_file;

// Each test queues Alt-W and the answers to its questions in keys_, lets main_loop_turn use them
// up, then checks the target file or the window's bottom row.
class block_write : public editor_test {
protected:
    testing_support::temp_dir dir_{true};

    window_info* with_block(int kind, long bl, int bc, long el, int ec) {
        file_info* f = add_file("abcdef\nab\nline three\nfour\n", "text.txt");
        window_info* w = add_window(f, 1, 20);
        set_block(f, kind, bl, bc, el, ec);
        redraw_screen(w);
        return w;
    }
    // Questions and warnings appear on the window's bottom row, so an empty string here means that
    // none is showing.
    std::string row_of(const window_info* w) { return row_text(w->bottom_row); }
};

// Lines count from 1 and columns from 0, with both ends included. Kind 1 takes columns bc to ec of
// each line and pads short lines with blanks: columns 1-3 of "ab" give "b  ". Kind 2 takes whole
// lines. Kind 3 runs from the first position to the last and adds no line end after it.
struct kind_case {
    int kind;
    long bl;
    int bc;
    long el;
    int ec;
    const char* crlf;
    const char* lf;
};

TEST_F(block_write, each_kind_writes_its_extent_to_a_new_file_in_either_line_end) {
    const kind_case cases[] = {
        {1, 1, 1, 2, 3, "bcd\r\nb  \r\n", "bcd\nb  \n"},
        {2, 2, 0, 3, 0, "ab\r\nline three\r\n", "ab\nline three\n"},
        {3, 1, 4, 3, 3, "ef\r\nab\r\nline", "ef\nab\nline"},
        {3, 3, 5, 3, 9, "three", "three"},
    };
    for (const kind_case& c : cases) {
        for (line_ending_mode ending : {line_ending_crlf, line_ending_lf}) {
            reset_editor_state();
            ASSERT_EQ(allocate_pool_bytes(1 << 16), 0);
            start_pool_text();
            window_info* w = with_block(c.kind, c.bl, c.bc, c.el, c.ec);
            w->file->line_ending = ending;  // as read from a file of such lines
            std::string name = "k" + std::to_string(c.kind) + "_" + std::to_string(c.bl) + "_" + std::to_string(ending);
            keys_.keys("Alt-W").type(name).keys("Enter");
            main_loop_turn();
            EXPECT_EQ(read_file(name), ending == 1 ? c.crlf : c.lf) << name;
            EXPECT_TRUE(state.block_marked);
            EXPECT_EQ(w->file->modified, 0);
        }
    }
}

TEST_F(block_write, an_existing_file_is_overwritten_appended_to_or_kept) {
    window_info* w = with_block(2, 1, 0, 1, 0);
    write_file("out.txt", "old\r\n");
    keys_.keys("Alt-W").type("out.txt").keys("Enter").type("a");
    main_loop_turn();
    EXPECT_EQ(read_file("out.txt"), "old\r\nabcdef\r\n");

    // The name is offered again: Enter takes it.
    EXPECT_EQ(state.edit_file_answer, "out.txt");
    keys_.keys("Alt-W Enter").type("o");
    main_loop_turn();
    EXPECT_EQ(read_file("out.txt"), "abcdef\r\n");

    // The first Esc leaves at the question about the existing file, the second at the name prompt;
    // neither may touch the file.
    keys_.keys("Alt-W Enter Esc");
    main_loop_turn();
    keys_.keys("Alt-W Esc");
    main_loop_turn();
    EXPECT_EQ(read_file("out.txt"), "abcdef\r\n");
    EXPECT_EQ(row_of(w), "") << "the row is put back";
}

// Run as root (who may write any file) this shows that the attribute, not
// the right to write, decides.
TEST_F(block_write, a_read_only_file_is_overwritten_only_when_the_user_says_so_and_never_appended_to) {
    window_info* w = with_block(2, 2, 0, 2, 0);
    write_file("ro.txt", "kept\n");
    chmod("ro.txt", 0444);
    keys_.keys("Alt-W").type("ro.txt").keys("Enter").type("a");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: file  'ro.txt' is Read Only: press a key");
    EXPECT_EQ(read_file("ro.txt"), "kept\n");
    keys_.keys("Enter Alt-W Enter").type("on");
    main_loop_turn();
    EXPECT_EQ(read_file("ro.txt"), "kept\n");
    keys_.keys("Alt-W Enter").type("oy");
    main_loop_turn();
    EXPECT_EQ(read_file("ro.txt"), "ab\r\n");
}

TEST_F(block_write, a_failed_write_or_append_warns) {
    window_info* w = with_block(2, 1, 0, 1, 0);
    // On Linux /dev/full can be opened but each write to it fails for lack of space, so the error
    // comes after the open.
    keys_.keys("Alt-W").type("/dev/full").keys("Enter").type("o");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: could not write block: press a key");
    keys_.keys("Enter Alt-W Enter").type("a");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: could not append block: press a key");
    // The first Enter answers the warning still showing. No letter follows the name, because a
    // missing file raises no overwrite question.
    keys_.keys("Enter Alt-W").type("no/such/dir/x.txt").keys("Enter");
    main_loop_turn();
    EXPECT_EQ(row_of(w), "Warning: could not write block: press a key");
}

TEST_F(block_write, without_a_block_nothing_is_asked) {
    file_info* f = add_file("text\n");
    window_info* w = add_window(f, 1, 20);
    redraw_screen(w);
    keys_.keys("Alt-W");
    main_loop_turn();
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(row_of(w), "");
}

}  // namespace
}  // namespace jex_test
