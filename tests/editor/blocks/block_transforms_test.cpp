// Block transforms from the keys: upper case (Alt-Comma), lower case
// (Alt-Period) and strip high bit (Alt-Slash) on box, line and stream
// blocks, tab expansion of line blocks (Alt-E); the block stays marked.
#include <gtest/gtest.h>

#include <string>

#include "editor/blocks/case_change.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/one_file_fixture.h"

namespace jex_test {
namespace {

using namespace jex;

class block_transforms_test : public one_file_test {
protected:
    // A fresh editor holding text, with a block of `kind` from (l1, c1) to
    // (l2, c2) marked in it.
    void open_marked(const std::string& text, int kind, long l1, int c1, long l2, int c2) {
        open(text, l1, c1);
        const int mark = kind == box_block    ? cmd::mark_box_block
                         : kind == line_block ? cmd::mark_line_block
                                              : cmd::mark_stream_block;
        run_command(mark, w_);
        place_cursor(w_, l2, static_cast<int>(l2), c2);
        run_command(mark, w_);
        redraw_screen(w_);
        f_->modified = 0;
    }
    // The block is still there, as it was marked.
    void expect_block_kept(int kind, long l1, long l2) {
        EXPECT_TRUE(state.block_marked);
        EXPECT_EQ(f_->block_kind, kind);
        EXPECT_EQ(f_->block_begin_line, l1);
        EXPECT_EQ(f_->block_end_line, l2);
    }
};

struct transform_case {
    const char* name;
    const char* keys;
    int kind;
    long l1;
    int c1;
    long l2;
    int c2;
    std::string in, want;
};

// The end column is included: up to 3:2 the third line changes as "NOP". Line blocks ignore the
// columns, so column 5 changes nothing there. A box over columns 2 to 5 changes just the m of
// "klm" and does not lengthen it. In the last case 8A and 9A stay, as they would become 0A and 1A,
// while 8B and 9B become 0B and 1B.
TEST_F(block_transforms_test, the_bytes_of_the_block_change_in_place) {
    const std::string text = "abcdefghij\nklm\nnopqrstuvw\nxyz\n";
    const transform_case cases[] = {
        {"upper_stream_from_column_5", "Alt-Comma", stream_block, 1, 5, 3, 2, text,
         "abcdeFGHIJ\nKLM\nNOPqrstuvw\nxyz\n"},
        {"upper_stream_to_beyond_a_short_last_line", "Alt-Comma", stream_block, 2, 1, 4, 7, text,
         "abcdefghij\nkLM\nNOPQRSTUVW\nXYZ\n"},
        {"upper_line", "Alt-Comma", line_block, 2, 5, 3, 0, text, "abcdefghij\nKLM\nNOPQRSTUVW\nxyz\n"},
        {"upper_box_over_short_lines", "Alt-Comma", box_block, 1, 2, 4, 5, text, "abCDEFghij\nklM\nnoPQRStuvw\nxyZ\n"},
        {"lower_leaves_digits_blanks_and_high_bytes", "Alt-Period", line_block, 1, 0, 1, 0, "AZ az 09 \xC1\xE1 @[\n",
         "az az 09 \xC1\xE1 @[\n"},
        {"strip_high_bit", "Alt-Slash", stream_block, 1, 1, 2, 0, "a\xE1\xC1\xFF\n\xB0\xB0\n",
         "a\x61\x41\x7F\n\x30\xB0\n"},
        {"strip_never_makes_a_line_end_or_an_end_mark", "Alt-Slash", line_block, 1, 0, 1, 0, "x\x8A\x9A\x8B\x9B\n",
         "x\x8A\x9A\x0B\x1B\n"},
    };
    for (const transform_case& c : cases) {
        SCOPED_TRACE(c.name);
        open_marked(c.in, c.kind, c.l1, c.c1, c.l2, c.c2);
        press(c.keys);
        EXPECT_EQ(file_text(f_), c.want);
        EXPECT_EQ(f_->modified, 1);
        expect_block_kept(c.kind, c.l1, c.l2);
        EXPECT_TRUE(all_windows_drawn_right());
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(block_transforms_test, unstored_edits_are_stored_first_and_changed_too) {
    open_marked("abc\ndef\n", line_block, 1, 0, 2, 0);
    place_cursor(w_, 1, 1, 3);
    type_text(w_, "xyz");
    press("Alt-Comma");
    EXPECT_EQ(file_text(f_), "ABCXYZ\nDEF\n");
    EXPECT_FALSE(state.line_buffer_active);
    EXPECT_TRUE(all_windows_drawn_right());
    // Without a block nothing happens.
    run_command(cmd::unmark_block, w_);
    press("Alt-Period Alt-E");
    EXPECT_EQ(file_text(f_), "ABCXYZ\nDEF\n");
}

// Opening the second window takes the cursor away from the marked file, so the key has to act on
// the file with the block and not on the current one.
TEST_F(block_transforms_test, the_block_may_be_in_another_window_s_file) {
    open_marked("abc\ndef\n", line_block, 2, 0, 2, 0);
    file_info* g = add_file("other\n", "g");
    window_info* v = add_window(g, 22, 23);
    (void)v;
    press("Alt-Comma");
    EXPECT_EQ(file_text(f_), "abc\nDEF\n");
    EXPECT_EQ(file_text(g), "other\n");
}

// The change of one byte as the commands define it.
char reference(int command, unsigned char c) {
    if (command == cmd::block_upper_case) return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (command == cmd::block_lower_case) return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    const unsigned char s = c & 0x7F;
    // The unmasked byte is given back, not the masked one: 8A stays 8A, and a real line end stays
    // as it is too.
    return static_cast<char>(s == '\n' || s == 0x1A ? c : s);
}

TEST(block_transform_bytes, every_byte_at_every_alignment_across_pieces) {
    // More than two pieces of 61440 bytes, every byte value at every offset
    // within a word, started at every alignment.
    std::string in(2 * 61440 + 1000, '\0');
    // As 7 is odd, each run of 256 bytes holds all 256 values, and i / 256 shifts the next run by
    // one: position 0 holds 0 and position 256 holds 1.
    for (std::size_t i = 0; i < in.size(); ++i) in[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    for (int command : {cmd::block_upper_case, cmd::block_lower_case, cmd::block_strip_high_bit}) {
        for (std::size_t start = 0; start < 9; ++start) {
            SCOPED_TRACE(testing::Message() << command << " from " << start);
            std::string got = in;
            // The range begins at start and ends three bytes before the end of the string.
            // Comparing whole strings then also shows that nothing outside it was touched.
            transform_bytes(command, got.data() + start, got.size() - start - 3);
            std::string want = in;
            for (std::size_t i = start; i < want.size() - 3; ++i)
                want[i] = reference(command, static_cast<unsigned char>(want[i]));
            ASSERT_EQ(got, want);
        }
    }
}

TEST_F(block_transforms_test, tabs_of_a_line_block_become_blanks_to_the_next_stop) {
    const std::string in = "a\tb\n\tx\n1234567\tx\n\t\ty\ttail\t\nafter\tit\n";
    open_marked(in, line_block, 2, 0, 4, 0);
    press("Alt-E");
    EXPECT_EQ(file_text(f_), "a\tb\n        x\n1234567 x\n                y       tail\nafter\tit\n");
    expect_block_kept(line_block, 2, 4);
    EXPECT_EQ(state.command, cmd::wrap);
    EXPECT_TRUE(all_windows_drawn_right());
    EXPECT_TRUE(records_consistent());
    // Another interval.
    open_marked("\tx\n", line_block, 1, 0, 1, 0);
    modes.tab_size = 4;
    press("Alt-E");
    EXPECT_EQ(file_text(f_), "    x\n");
}

// After 240 characters the first tab reaches 248 and the y takes that column; the second tab would
// reach 256, so it stays a tab. The warning does not stop the work: the last line, after both long
// ones, is still expanded.
TEST_F(block_transforms_test, tab_expansion_keeps_lines_within_255_and_cuts_nothing) {
    const std::string long_start(240, 'q');
    const std::string very_long(300, 'v');
    const std::string in = "\tone\n" + long_start + "\ty\tz\n" + very_long + "\t\n\ttwo\n";
    open_marked(in, line_block, 1, 0, 4, 0);
    EXPECT_EQ(warning_of(cmd::expand_block_tabs, w_), "Warning: Error: line would be too long.: press a key");
    // The first tab of the long line fits (to 251 characters), the second
    // would not; the line of 300 stays as it is; the other lines expand.
    EXPECT_EQ(file_text(f_), std::string(8, ' ') + "one\n" + long_start + std::string(8, ' ') + "y\tz\n" + very_long +
                                 "\t\n" + std::string(8, ' ') + "two\n");
    expect_block_kept(line_block, 1, 4);
    EXPECT_TRUE(records_consistent());
}

// The refusal must leave the tab in the text and the block marked, for both other kinds.
TEST_F(block_transforms_test, tab_expansion_needs_a_line_block) {
    for (int kind : {box_block, stream_block}) {
        open_marked("\tx\n", kind, 1, 0, 1, 1);
        EXPECT_EQ(warning_of(cmd::expand_block_tabs, w_), "Warning: can only expand tabs in line blocks: press a key");
        EXPECT_EQ(file_text(f_), "\tx\n");
        expect_block_kept(kind, 1, 1);
    }
}

}  // namespace
}  // namespace jex_test
