// Drawing: the status line, window headers, text lines with blocks and the
// line buffer, whole windows, and the horizontal scroll.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/line_buffer.h"
#include "editor/text/text_pool.h"

namespace jex_test {
namespace {

using namespace jex;

// Draws into a simulated text screen and reads characters and colours back from its cells. The
// tests set up files and windows through the fixture, change the editor state, the modes or the
// window's fields directly, and then call one drawing function. A changed field shows on the
// screen only after such a call, so the order is change, draw, compare. Text rows start at a
// window's top row, with its header on the row above. The last test reads window fields instead of
// cells, since scrolling is decided there before anything is drawn.
class screen_test : public editor_test {};

// Gives exactly n characters: a short string is filled with spaces and a long one is cut.
std::string padded(const std::string& s, std::size_t n) { return (s + std::string(n, ' ')).substr(0, n); }

TEST_F(screen_test, the_status_line_shows_counts_free_space_and_modes) {
    state.file_count = 1;
    state.window_count = 1;
    draw_status_line();
    std::string mem = padded(std::to_string(pool_free_bytes()), 8);
    std::string expected = std::string(" F=1  W=1   mem=") + mem +
                           "Indent  Ignore  \xB5"
                           "1    72\xC6  \x14=3" +
                           std::string(6, ' ') + "CRLF  T" + std::string(10, ' ') + "  i";
    ASSERT_EQ(expected.size(), 80u);
    EXPECT_EQ(cells(24, 0, 80), expected);
    for (int col = 0; col < 80; ++col) EXPECT_EQ(attr_at(24, col), 0x17) << col;

    state.file_count = 12;
    state.window_count = 3;
    modes.indent_mode = false;
    state.search_case = match_case;
    modes.left_margin = 9;
    modes.right_margin = 119;
    modes.paragraph_margin = 0;
    modes.word_wrap = true;
    modes.line_ending = line_ending_lf;
    modes.trim_trailing = false;
    modes.omit_eof_mark = 0;
    modes.cursor_sync = true;
    modes.insert_mode = false;
    draw_status_line();
    expected = std::string(" F=12 W=3   mem=") + mem +
               "        Match   \xB5"
               "10  120\xC6  \x14=1" +
               "  WW  LF  " + "  " + " " + std::string(10, ' ') + "ZXo";
    ASSERT_EQ(expected.size(), 80u);
    EXPECT_EQ(cells(24, 0, 80), expected);
}

// A larger unit is used once the number and its letter would need more than seven characters, and
// division rounds down. 10000000 has eight digits, so it becomes 10000000 / 1024 = 9765K.
// 1024000000 would be 1000000K, again eight characters, so it becomes 976M. Past the largest unit
// the value is capped: 1 << 62 is 4294967296G but is shown as 999999G.
TEST_F(screen_test, free_space_fits_seven_of_its_eight_cells) {
    struct case_t {
        long long bytes;
        const char* shown;
    } cases[] = {
        {0, "0"},
        {1023, "1023"},
        {9999999LL, "9999999"},
        {10000000LL, "9765K"},
        {1023999999LL, "999999K"},
        {1024000000LL, "976M"},
        {2147483647LL, "2047M"},
        {(1LL << 20) * 999999, "999999M"},
        {(1LL << 20) * 1000000, "976G"},
        {1LL << 40, "1024G"},
        {1LL << 62, "999999G"},
    };
    for (const case_t& c : cases) {
        // Eight cells and the terminating zero.
        char out[9];
        format_free_space(c.bytes, out);
        EXPECT_STREQ(out, c.shown) << c.bytes;
    }
}

TEST_F(screen_test, colours_follow_the_adapter) {
    EXPECT_EQ(state.status_colour, 0x17);
    EXPECT_EQ(state.header_colour, 0x4B);
    EXPECT_EQ(state.adapter, adapter_vga);
    EXPECT_EQ(state.insert_cursor, 0x0B0C);
    EXPECT_EQ(state.overwrite_cursor, 0x070B);
    plat::screen().monochrome = true;
    // Colours and adapter are chosen in this call, so changing the flag alone would leave the old
    // ones in the state.
    init_screen();
    EXPECT_EQ(state.status_colour, 0x70);
    EXPECT_EQ(state.header_colour, 0x70);
    EXPECT_EQ(state.block_colour, 0x70);
    EXPECT_EQ(state.eof_colour, 0x0F);
    EXPECT_EQ(state.adapter, adapter_mda);
    plat::screen().monochrome = false;
}

TEST_F(screen_test, the_header_shows_number_letter_mark_name_attributes_count_and_position) {
    // The name has 53 characters and the header has room for 45, so END must not appear.
    file_info* f = add_file("a\nb\nc\n", std::string(50, 'n') + "END");
    window_info* w = add_window(f, 3, 10);
    f->file_number = 12;
    w->letter = 'b';
    f->modified = 1;
    // 0x21 is the archive bit 0x20 with the read-only bit 0x01, shown as A--R. The later 0x27 adds
    // system 0x04 and hidden 0x02, which fills the two dashes. The letters have fixed places.
    f->attributes = 0x21;
    w->line_number = 1234;
    // Columns count from 0 inside and from 1 on the screen, so 55 is shown as 56; line numbers
    // already count from 1.
    w->text_col = 55;
    draw_window_header(w);
    std::string expected = "12b *" + std::string(45, 'n') + "  A--R  s=3" + std::string(7, ' ') + "     1234:56";
    ASSERT_EQ(expected.size(), 80u);
    EXPECT_EQ(cells(2, 0, 80), expected);
    for (int col = 0; col < 80; ++col) EXPECT_EQ(attr_at(2, col), state.header_colour) << col;

    f->file_number = 3;
    w->letter = 'a';
    f->modified = 0;
    f->attributes = 0x27;
    w->line_number = 1;
    w->text_col = 0;
    draw_window_header(w);
    EXPECT_EQ(cells(2, 0, 5), " 3a  ");
    EXPECT_EQ(cells(2, 52, 4), "ASHR");
    EXPECT_EQ(cells(2, 68, 12), "         1:1");
}

TEST_F(screen_test, the_header_keeps_a_name_of_any_length_and_shows_its_start) {
    std::string long_name = "/very/deep/" + std::string(300, 'd') + "/file.txt";
    file_info* f = add_file("x\n", long_name);
    window_info* w = add_window(f, 1, 5);
    draw_window_header(w);
    // The cut to 45 characters is for display; the stored name must stay whole.
    EXPECT_EQ(f->name, long_name);
    EXPECT_EQ(cells(0, 5, 45), long_name.substr(0, 45));
    EXPECT_EQ(cells(0, 50, 2), "  ");
}

TEST_F(screen_test, lines_show_the_end_of_line_symbol_only_when_their_end_is_on_screen) {
    file_info* f = add_file("abc\nhello\n");
    window_info* w = add_window(f, 1, 5);
    modes.show_eol = true;
    draw_line(w);
    EXPECT_EQ(cells(1, 0, 5), "abc\x11 ");
    go_to_line(w, 2, 2);
    w->first_col = 10;
    draw_line(w);
    EXPECT_EQ(cells(2, 0, 80), std::string(80, ' '));
    w->first_col = 5;  // the end is at column 0
    draw_line(w);
    EXPECT_EQ(cells(2, 0, 2), "\x11 ");
    w->first_col = 2;
    modes.show_eol = false;
    draw_line(w);
    EXPECT_EQ(cells(2, 0, 4), "llo ");
    EXPECT_EQ(attr_at(2, 0), state.text_colour);
    draw_cursor_line(w);
    EXPECT_EQ(attr_at(2, 0), state.cursor_line_colour);
}

// The block cells of rows top..top+n-1 as a picture: '#' block, '.' not.
std::string block_picture(int top, int n, int width) {
    std::string picture;
    for (int r = top; r < top + n; ++r) {
        for (int c = 0; c < width; ++c) picture += attr_at(r, c) == state.block_colour ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

TEST_F(screen_test, blocks_are_drawn_in_block_colour) {
    file_info* f = add_file("0123456789\nab\n0123456789\nxyz\n");
    window_info* w = add_window(f, 1, 6);
    w->cursor_row = 1;
    state.cursor_line_colour = state.text_colour;  // to compare rows alike
    auto draw_all = [&] {
        for (long n = 1; n <= 4; ++n) {
            window_info copy = *w;
            go_to_line(&copy, n, static_cast<int>(n));
            draw_line(&copy);
        }
    };
    f->block_kind = box_block;
    f->block_begin_line = 1;
    f->block_end_line = 3;
    f->block_begin_col = 3;
    f->block_end_col = 5;
    draw_all();
    EXPECT_EQ(block_picture(1, 4, 12), "...###......\n...###......\n...###......\n............\n");

    f->block_kind = stream_block;
    f->block_begin_line = f->block_end_line = 1;
    f->block_begin_col = 2;
    f->block_end_col = 4;
    draw_all();
    EXPECT_EQ(block_picture(1, 2, 12), "..###.......\n............\n");

    f->block_end_line = 3;
    f->block_end_col = 1;
    draw_all();
    // A stream block over several lines runs from its first column to the screen edge, covers the
    // lines between completely and ends with column 1 included, which makes two cells.
    EXPECT_EQ(block_picture(1, 4, 12), "..##########\n############\n##..........\n............\n");

    // The columns of the stream block are left in place on purpose of the check: a line block
    // ignores them and colours the full row.
    f->block_kind = line_block;
    f->block_begin_line = 2;
    f->block_end_line = 2;
    draw_all();
    EXPECT_EQ(block_picture(1, 3, 12), "............\n############\n............\n");

    // With the view scrolled the columns move with the text.
    f->block_kind = box_block;
    f->block_begin_line = 1;
    f->block_end_line = 1;
    f->block_begin_col = 3;
    f->block_end_col = 5;
    // Text column 3 is now at screen column 3 - 2 = 1, so the block covers cells 1 to 3.
    w->first_col = 2;
    draw_line(w);
    EXPECT_EQ(block_picture(1, 1, 12), ".###........\n");
}

TEST_F(screen_test, a_window_shows_its_lines_the_end_of_file_line_and_blank_rows_below) {
    file_info* f = add_file("first\nsecond\n");
    window_info* w = add_window(f, 1, 5);
    go_to_line(w, 2, 2);
    redraw_window(w);
    EXPECT_EQ(cells(1, 0, 6), "first ");
    EXPECT_EQ(attr_at(1, 0), state.text_colour);
    EXPECT_EQ(cells(2, 0, 7), "second ");
    EXPECT_EQ(attr_at(2, 0), state.cursor_line_colour);
    // The end-of-file line comes right after the last text line and its colour reaches column 79;
    // rows below it are blank in plain 0x07.
    EXPECT_EQ(cells(3, 0, 34), std::string(modes.eof_line_text) + " ");
    EXPECT_EQ(attr_at(3, 79), state.eof_colour);
    EXPECT_EQ(cells(4, 0, 80), std::string(80, ' '));
    EXPECT_EQ(attr_at(4, 0), 0x07);
}

TEST_F(screen_test, the_buffered_line_is_shown_in_every_window_showing_it) {
    file_info* f = add_file("one\ntwo\nthree\n");
    window_info* w = add_window(f, 1, 5);
    go_to_line(w, 2, 2);
    window_info* v = add_window(f, 7, 11);  // shows lines 1-3 on rows 7-9
    window_info* same = add_window(f, 13, 16);
    // The third window has the edited line as its own cursor line, so the same text is expected
    // there in cursor line colour, but in text colour in the second window.
    go_to_line(same, 2, 13);
    redraw_window(w);
    redraw_window(v);
    redraw_window(same);
    load_line_buffer(w->line, w->bottom_row);
    // The six bytes are the text, its newline and a 0x1A behind it; the literal's own zero is not
    // copied. The buffer must be loaded first, or there would be no edited line to change.
    std::memcpy(state.line_buffer, "TWO!\n\x1A", 6);
    f->redraw = redraw_all;
    update_edited_line(w);
    EXPECT_EQ(cells(2, 0, 5), "TWO! ");
    EXPECT_EQ(cells(8, 0, 5), "TWO! ");
    EXPECT_EQ(attr_at(8, 0), state.text_colour);
    EXPECT_EQ(cells(13, 0, 5), "TWO! ");
    EXPECT_EQ(attr_at(13, 0), state.cursor_line_colour);
    EXPECT_EQ(f->redraw, 0);
    // The pool still holds the old text until the line is stored.
    EXPECT_EQ(file_text(f), "one\ntwo\nthree\n");
}

TEST_F(screen_test, the_cursor_column_stays_on_screen) {
    file_info* f = add_file("x\n");
    window_info* w = add_window(f, 1, 5);
    set_cursor_column(w, 120, 120);
    EXPECT_EQ(w->first_col, 41);
    EXPECT_EQ(w->screen_col, 79);
    EXPECT_EQ(w->text_col, 120);
    EXPECT_EQ(f->redraw, redraw_current);

    f->redraw = redraw_none;
    set_cursor_column(w, 121, 80);  // one step right from the last column
    EXPECT_EQ(w->first_col, 42);
    EXPECT_EQ(w->screen_col, 79);
    EXPECT_NE(f->redraw, 0);

    set_cursor_column(w, 300, 300 - w->first_col);
    EXPECT_EQ(w->text_col, 254);
    EXPECT_EQ(w->screen_col + w->first_col, 254);

    // Far to the left of the view: the view follows, the cursor on its first column.
    f->redraw = redraw_none;
    set_cursor_column(w, 5, 5 - w->first_col);
    EXPECT_EQ(w->first_col, 5);
    EXPECT_EQ(w->screen_col, 0);
    EXPECT_EQ(f->redraw, redraw_current);

    f->redraw = redraw_none;
    set_cursor_column(w, 6, 6 - w->first_col);  // an ordinary step: nothing to redraw
    EXPECT_EQ(w->screen_col, 1);
    EXPECT_EQ(w->first_col, 5);
    EXPECT_EQ(f->redraw, 0);

    set_cursor_column(w, -1, -1);
    EXPECT_EQ(w->text_col, 0);
    EXPECT_EQ(w->screen_col, 0);
}

}  // namespace
}  // namespace jex_test
