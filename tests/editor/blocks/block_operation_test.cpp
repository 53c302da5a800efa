// The block operations from their keys: copy, kopy, move, group delete,
// overlay and fill of box, line and stream blocks, in one file and between
// two, the refusals, the kopy mark shift, and the routine that inserts text
// at the cursor.
#include "editor/blocks/block_operation.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "editor/blocks/range_block_moves.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// A block's kind and its two ends as one value, so that a single comparison covers all five
// numbers and a failure prints them together. Lines count from 1 and columns from 0, and the end
// column belongs to the block: columns 2 to 4 of "abcdefgh" are "cde".
struct marks {
    int kind;
    long begin_line;
    int begin_col;
    long end_line;
    int end_col;
    bool operator==(const marks&) const = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of marks;
// without it a failed comparison would show raw bytes. A one-line stream block reads {kind 3, 1:2
// - 1:4}.
std::ostream& operator<<(std::ostream& out, const marks& b) {
    return out << "{kind " << b.kind << ", " << b.begin_line << ":" << b.begin_col << " - " << b.end_line << ":"
               << b.end_col << "}";
}

// A file's text with the block and the cursor marked: '[' before the block's
// first character and ']' after its last (a line block: at the start of its
// first line and the end of its last), '|' at the cursor. Each '~' is a
// column past the end of its line ("ab~[": the block begins in column 3).
struct marked_file {
    std::string text;
    marks block{0, 0, 0, 0, 0};  // kind 0: no block marked
    long line = 0;               // 0: the cursor is not in this file
    int col = 0;
};

marked_file read_marks(std::string_view marked, int kind) {
    marked_file m;
    long line = 1;
    int col = 0;
    for (char c : marked) {
        if (c == '[') {
            m.block.kind = kind;
            m.block.begin_line = line;
            m.block.begin_col = kind == line_block ? 0 : col;
        } else if (c == ']') {
            m.block.end_line = line;
            m.block.end_col = kind == line_block ? 0 : col - 1;
        } else if (c == '|') {
            m.line = line;
            m.col = col;
        } else if (c == '~') {
            ++col;
        } else {
            m.text += c;
            col = c == '\n' ? 0 : col + 1;
            line += c == '\n';
        }
    }
    return m;
}

std::string tildes(int n) { return std::string(static_cast<std::size_t>(n), '~'); }

struct op_case {
    const char* name;
    int kind;                        // of the block, marked in the first file
    std::vector<std::string> texts;  // one or two files, the cursor in one
    const char* keys;
    std::vector<std::string> want;  // the block marked when it stays marked
    // The words between "Warning: " and ": press a key". Empty means the operation has to go
    // through, which also switches on the cursor and screen checks.
    const char* warning = "";
};

std::ostream& operator<<(std::ostream& out, const op_case& c) { return out << c.name; }

// As long as a line may get. In the stream case the copy of "a\nb" would put "b" in front of it
// and make 256. A move can break the limit without adding text: with 60 x over 220 y, a block from
// 1:50 to 2:100 moved to 1:0 would leave a second line of 101 + 50 + 119 = 270 characters.
const std::string long_line(255, 'L');

// Files side by side, one window each (rows 1-10 and 12-22), the block set
// in the first, the cursor in the marked one.
class block_operation : public editor_test, public ::testing::WithParamInterface<op_case> {
protected:
    std::vector<window_info*> open(const op_case& c) {
        std::vector<window_info*> windows;
        window_info* w = nullptr;
        marked_file cursor;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            marked_file m = read_marks(c.texts[i], c.kind);
            file_info* f = add_file(m.text, i == 0 ? "first.txt" : "second.txt");
            windows.push_back(add_window(f, i == 0 ? 1 : 12, i == 0 ? 10 : 22));
            if (i == 0)
                set_block(f, m.block.kind, m.block.begin_line, m.block.begin_col, m.block.end_line, m.block.end_col);
            if (m.line != 0) {
                w = windows.back();
                cursor = m;
            }
        }
        EXPECT_NE(w, nullptr) << "no file has the cursor marked";
        state.current_window = w;
        state.current_file = w->file;
        place_cursor(w, cursor.line, w->top_row + static_cast<int>(cursor.line < 5 ? cursor.line - 1 : 4), cursor.col);
        redraw_screen(w);
        return windows;
    }
};

// Reads the fields whether or not a block is marked. To equal the default after, a file that lost
// its block must have all five back at 0.
marks marks_of(const file_info* f) {
    return {f->block_kind, f->block_begin_line, f->block_begin_col, f->block_end_line, f->block_end_col};
}

TEST_P(block_operation, gives_the_text_and_marks) {
    const op_case& c = GetParam();
    std::vector<window_info*> windows = open(c);
    window_info* w = state.current_window;
    const cursor_place before = place_of(w);
    keys_.keys(c.keys);
    main_loop_turn();

    std::vector<std::string> texts, want;
    for (window_info* v : windows) texts.push_back(file_text(v->file));
    for (const std::string& t : c.want) want.push_back(read_marks(t, c.kind).text);
    EXPECT_EQ(texts, want);
    if (*c.warning) {
        EXPECT_EQ(row_text(w->bottom_row), std::string("Warning: ") + c.warning + ": press a key");
    }
    const marks after = read_marks(c.want[0], c.kind).block;
    EXPECT_EQ(marks_of(windows[0]->file), after);
    EXPECT_EQ(state.block_marked, after.kind != 0);
    EXPECT_TRUE(records_consistent());
    if (!*c.warning) {
        // Group delete pulls the source window up with the lines it removed.
        if (std::string(c.keys) != "Alt-G") {
            EXPECT_EQ(w->line_number, before.line_number);
        }
        EXPECT_EQ(w->text_col, before.text_col);
        EXPECT_TRUE(all_windows_drawn_right());
        for (window_info* v : windows) {
            std::string count = std::to_string(v->file->line_count);
            EXPECT_EQ(cells(v->top_row - 1, 60, 7), count + std::string(7 - count.size(), ' '))
                << "the header's line count";
        }
    }
}

// The kinds as the tables name them. Line blocks give 0 for both columns. The box rows that put
// text in reach the last line of the destination file or go beyond it, and their expected text
// then ends in one more, empty line: "XY" copied to column 5 of the last line "ab" gives "ab   XY"
// and an empty line after it.
constexpr int box = 1, line = 2, stream = 3;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    line_blocks, block_operation,
    ::testing::Values(
        op_case{"copy_on_the_end_of_file_line_appends", line, {"[l1\nl2]\nl3\n|"}, "Alt-C", {"l1\nl2\nl3\nl1\nl2\n"}},
        op_case{"copy_inside_goes_below_the_block", line, {"[l1\nl|2]\nl3\n"}, "Alt-C", {"l1\nl2\nl1\nl2\nl3\n"}},
        op_case{"kopy_inside_goes_below_and_keeps_the_marks", line, {"[|l1\nl2]\nl3\n"}, "Alt-K",
                {"[l1\nl2]\nl1\nl2\nl3\n"}},
        op_case{"move_inside_does_nothing", line, {"[l1\n|l2]\nl3\n"}, "Alt-M", {"[l1\nl2]\nl3\n"}},
        op_case{"kopy_above_shifts_the_marks_by_its_height", line, {"|l1\nl2\n[l3\nl4\nl5]\n"}, "Alt-K",
                {"l1\nl3\nl4\nl5\nl2\n[l3\nl4\nl5]\n"}},
        op_case{"move_down_in_one_file", line, {"[l1\nl2]\n|l3\nl4\n"}, "Alt-M", {"l3\nl1\nl2\nl4\n"}},
        op_case{"move_up_in_one_file", line, {"|l1\nl2\n[l3\nl4]\n"}, "Alt-M", {"l1\nl3\nl4\nl2\n"}},
        op_case{"group_delete", line, {"l1\n[l2\nl3]\n|l4\n"}, "Alt-G", {"l1\nl4\n"}},
        op_case{"move_to_another_file", line, {"a1\n[a2\na3]\n", "|b1\nb2\n"}, "Alt-M", {"a1\n", "b1\na2\na3\nb2\n"}},
        op_case{"copy_to_a_file_before_it", line, {"[a1]\na2\n", "b1\n|"}, "Alt-C", {"a1\na2\n", "b1\na1\n"}},
        op_case{"overlay_refused", line, {"[l1]\n|l2\n"}, "Alt-O", {"[l1]\nl2\n"}, "can only overlay blocks"},
        op_case{"fill_refused", line, {"[l1]\n|l2\n"}, "Alt-F", {"[l1]\nl2\n"}, "can only fill box blocks"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    stream_blocks, block_operation,
    ::testing::Values(
        op_case{"kopy_of_one_line_inside_goes_right_after_it", stream, {"ab[c|de]fgh\n"}, "Alt-K", {"ab[cde]cdefgh\n"}},
        op_case{"group_delete_joins_head_and_tail", stream, {"|ab[cdef\nghij\nkl]mnop\n"}, "Alt-G", {"abmnop\n"}},
        op_case{"move_carries_its_line_breaks", stream, {"ab[cdef\ngh]ij\nkl|mnop\n"}, "Alt-M",
                {"abij\nklcdef\nghmnop\n"}},
        op_case{"copy_pads_both_ends_and_the_destination", stream, {"ab~[\ncd~~]\nxy~~|\n"}, "Alt-C",
                {"ab \ncd  \nxy  \ncd  \n"}},
        op_case{"copy_to_the_end_of_file_line_of_another_file", stream, {"a[bc\nd]ef\n", "z\n|"}, "Alt-C",
                {"abc\ndef\n", "z\nbc\nd"}},
        // The block's own lines are padded to its columns: its file changed too.
        op_case{"kopy_to_another_file_pads_the_block_lines", stream, {"ab~[\ncd~~]\n", "|z\n"}, "Alt-K",
                {"ab [\ncd  ]\n", "\ncd  z\n"}},
        op_case{"kopy_before_it_on_an_earlier_line_shifts_the_marks", stream, {"x|x\na[bcd\nef]gh\n"}, "Alt-K",
                {"xbcd\nefx\na[bcd\nef]gh\n"}},
        op_case{"kopy_before_it_on_its_first_line_shifts_the_marks", stream, {"|ab[cd\nef]gh\n"}, "Alt-K",
                {"cd\nefab[cd\nef]gh\n"}},
        op_case{"kopy_of_one_line_before_it_shifts_the_columns", stream, {"a|bc[de]f\n"}, "Alt-K", {"adebc[de]f\n"}},
        op_case{"the_line_that_ends_the_copy_may_not_pass_255", stream, {"[a\nb]\n|" + long_line + "\n"}, "Alt-C",
                {"[a\nb]\n" + long_line + "\n"}, "Error: line would be too long."},
        // The block's line is padded to its end column before the copy goes
        // in: 200 characters and 100 more.
        op_case{"copy_onto_its_own_padded_line_may_not_pass_255", stream,
                {"|ab" + tildes(98) + "[" + tildes(100) + "]\n"}, "Alt-C",
                {"ab" + tildes(98) + "[" + tildes(100) + "]\n"},
                "Error: line would be too long."},
        // A move to the block's own first or last line joins what is left
        // of that line with the text around the block's other end.
        op_case{"move_before_it_on_its_first_line_may_not_pass_255", stream,
                {"|" + std::string(50, 'x') + "[" + std::string(10, 'x') + "\n" + std::string(101, 'y') + "]" +
                 std::string(119, 'y') + "\n"},
                "Alt-M",
                {std::string(50, 'x') + "[" + std::string(10, 'x') + "\n" + std::string(101, 'y') + "]" +
                 std::string(119, 'y') + "\n"},
                "Error: line would be too long."},
        op_case{"move_after_it_on_its_last_line_may_not_pass_255", stream,
                {"abc" + tildes(199) + "[\ndefg~~~~]" + tildes(90) + "|\n"}, "Alt-M",
                {"abc" + tildes(199) + "[\ndefg~~~~]\n"}, "Error: line would be too long."},
        op_case{"move_after_it_on_its_last_line", stream, {"abcd[ef\ngh]ij|kl\n"}, "Alt-M", {"abcdijef\nghkl\n"}},
        op_case{"overlay_refused", stream, {"[|ab]c\n"}, "Alt-O", {"[ab]c\n"}, "can only overlay blocks"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    box_blocks, block_operation,
    ::testing::Values(
        op_case{"copy_pads_short_source_lines_with_blanks", box, {"01[23456789\n01~~~]\nX|XXX\nYYYY\n"}, "Alt-C",
                {"0123456789\n01\nX234XXX\nY   YYY\n\n"}},
        op_case{"empty_source_and_destination_lines_stay_empty", box, {"[abc\n~~]\n|zz\n\n"}, "Alt-C",
                {"abc\n\nabzz\n\n\n"}},
        op_case{"copy_beyond_the_line_end_pads_the_destination", box, {"[XY]\nab~~~|\n"}, "Alt-C", {"XY\nab   XY\n\n"}},
        op_case{"copy_past_the_end_of_file_appends_lines", box, {"[abc\nde]f|\n"}, "Alt-C", {"abc\ndefab\n   de\n\n"}},
        op_case{"move_right_on_its_own_line", box, {"a[bc]de|fgh\n"}, "Alt-M", {"adebcfgh\n\n"}},
        op_case{"move_onto_itself_does_nothing", box, {"a[b|cd]efgh\n"}, "Alt-M", {"a[bcd]efgh\n"}},
        op_case{"move_left_on_the_same_lines", box, {"|abc[def\nghijk]l\n"}, "Alt-M", {"deabcf\njkghil\n\n"}},
        op_case{"move_down_across_itself", box, {"ab[cd\n|efgh]\nijkl\n"}, "Alt-M", {"ab\ncdef\nghijkl\n\n"}},
        // Destinations on the box's own lines below its first: every line
        // gives the segment it held before the operation began.
        op_case{"move_down_one_line_in_the_same_columns", box, {"ab[11cd\nab|22cd\nab33]cd\nab44cd\n"}, "Alt-M",
                {"abcd\nab11cd\nab22cd\nab3344cd\n\n"}},
        op_case{"kopy_down_one_line_in_the_same_columns", box, {"ab[11cd\nab|22cd\nab33]cd\n"}, "Alt-K",
                {"ab[11cd\nab1122cd\nab22]33cd\n  33\n\n"}},
        op_case{"copy_down_into_the_middle_of_the_box", box, {"ab[12cd\nab3|4]cd\n"}, "Alt-C",
                {"ab12cd\nab3124cd\n   34\n\n"}},
        op_case{"overlay_down_one_line_over_itself", box, {"ab[11cd\nab|22cd\nab33]cd\nab44cd\n"}, "Alt-O",
                {"ab[11cd\nab11cd\nab22]cd\nab33cd\n\n"}},
        op_case{"overlay_down_and_left_over_itself", box, {"a[11b\n|a22]b\na33b\n"}, "Alt-O",
                {"a[11b\n112]b\n223b\n\n"}},
        op_case{"move_down_into_the_middle_of_itself_does_nothing", box, {"ab[12cd\nab3|4]cd\n"}, "Alt-M",
                {"ab[12cd\nab34]cd\n"}},
        // A short line of the box padded as a destination gives up its
        // segment's columns as it stands then: what it received stays in
        // line with the lines above it.
        op_case{"move_down_and_right_keeps_padded_short_lines_in_line", box, {"[ab\nc~]~~~|\n"}, "Alt-M",
                {"\n   ab\n     c \n\n"}},
        op_case{"move_right_onto_its_lower_lines_keeps_a_padded_short_line_in_line", box,
                {"01[23456789abcdef\nABCDEFGHIJKL|MNOP\nshort~]\n\n"}, "Alt-M",
                {"016789abcdef\nABGHIJKL2345MNOP\nsh      CDEF\n            ort \n\n"}},
        op_case{"overlay_pads_and_lengthens", box, {"[XYZ]\nab~~|\n"}, "Alt-O", {"[XYZ]\nab  XYZ\n\n"}},
        op_case{"group_delete_of_a_box", box, {"|a[bcdef\nab\nabcd]ef\n"}, "Alt-G", {"aef\na\naef\n"}},
        op_case{"fill_lengthens_short_lines", box, {"|a[bcdef\nab~~]\n"}, "Alt-F x", {"a[xxxef\naxxx]\n"}},
        op_case{"fill_cancelled_with_esc", box, {"|a[bcdef\nab~~]\n"}, "Alt-F Esc", {"a[bcdef\nab~~]\n"}},
        op_case{"kopy_in_front_on_its_own_lines_shifts_the_columns", box, {"|ab[cd\nefgh]\n"}, "Alt-K",
                {"cdab[cd\nghefgh]\n\n"}},
        op_case{"move_to_another_file", box, {"a[bcd\nefg]h\n", "12\n3|4\n56\n"}, "Alt-M",
                {"ad\neh\n", "12\n3bc4\n5fg6\n\n"}},
        op_case{"copy_to_a_file_before_it", box, {"abcd\n[ef]gh\n", "12|\n"}, "Alt-C", {"abcd\nefgh\n", "12ef\n\n"}},
        op_case{"destination_column_plus_width_254_fits", box, {"[XY]\n" + tildes(252) + "|\n"}, "Alt-C",
                {"XY\n" + std::string(252, ' ') + "XY\n\n"}},
        op_case{"destination_column_plus_width_255_is_too_long", box, {"[XY]\n" + tildes(253) + "|\n"}, "Alt-C",
                {"[XY]\n\n"}, "Error: line would be too long."},
        op_case{"a_full_destination_line_is_too_long", box, {"[XY]\n|" + long_line + "\n"}, "Alt-C",
                {"[XY]\n" + long_line + "\n"}, "Error: line would be too long."}));
// clang-format on

class block_windows : public editor_test {};

// Four windows on two files. The stream block "2\na3\na" holds two line ends, so the move takes
// two lines from a.txt, where "a" and "4" join to "a4", and adds two to b.txt. Windows other than
// the current one have to be brought in step as well.
TEST_F(block_windows, every_window_keeps_its_line_number_and_finds_its_line_again) {
    file_info* a = add_file("a1\na2\na3\na4\na5\na6\n", "a.txt");
    window_info* above = add_window(a, 1, 5);
    place_cursor(above, 1, 1, 0);
    window_info* below = add_window(a, 7, 11);
    place_cursor(below, 6, 11, 0);
    file_info* b = add_file("b1\nb2\nb3\n", "b.txt");
    window_info* later = add_window(b, 13, 17);
    place_cursor(later, 3, 15, 0);
    window_info* w = add_window(b, 19, 22);
    place_cursor(w, 1, 19, 1);
    set_block(a, stream, 2, 1, 4, 0);
    redraw_screen(w);
    // The cursor moves on to column 2, so the block goes in between the X and the 1.
    type_text(w, "X");  // a change still in the line buffer goes in first

    keys_.keys("Alt-M");
    main_loop_turn();
    EXPECT_EQ(file_text(a), "a1\na4\na5\na6\n");
    EXPECT_EQ(file_text(b), "bX2\na3\na1\nb2\nb3\n");
    EXPECT_EQ(above->line_number, 1);
    EXPECT_EQ(below->line_number, 4) << "pulled back to the last line";
    EXPECT_EQ(below->cursor_row, 9);
    EXPECT_EQ(later->line_number, 3);
    EXPECT_TRUE(records_consistent());
    EXPECT_TRUE(all_windows_drawn_right());
}

// After a stream kopy to another file the windows on the block's file are
// set again from their line numbers: one on the end-of-file line is put on
// the last line, and it must show the lines now at its rows.
TEST_F(block_windows, a_window_put_back_on_the_last_line_is_redrawn) {
    file_info* a = add_file("abcd\nefgh\n", "a.txt");
    window_info* v = add_window(a, 1, 10);
    place_cursor(v, 3, 3, 0);
    file_info* b = add_file("z\n", "b.txt");
    window_info* w = add_window(b, 12, 22);
    set_block(a, stream, 1, 1, 2, 1);
    redraw_screen(w);
    keys_.keys("Alt-K");
    main_loop_turn();
    EXPECT_EQ(file_text(b), "bcd\nefz\n");
    EXPECT_EQ(v->line_number, 2);
    EXPECT_TRUE(records_consistent());
    EXPECT_TRUE(all_windows_drawn_right());
}

// The key comes from the window on b.txt while the block is in a.txt. The delete follows the
// block, and the modified flag must follow it too: setting it on the cursor's file would mark
// b.txt changed with its text untouched.
TEST_F(block_windows, a_group_delete_from_another_file_leaves_the_cursor_file_unchanged) {
    file_info* a = add_file("a1\na2\n", "a.txt");
    add_window(a, 1, 10);
    file_info* b = add_file("b1\n", "b.txt");
    window_info* w = add_window(b, 12, 22);
    set_block(a, line, 1, 0, 1, 0);
    keys_.keys("Alt-G");
    main_loop_turn();
    EXPECT_EQ(file_text(a), "a2\n");
    EXPECT_EQ(a->modified, 1);
    EXPECT_EQ(w->file->modified, 0);
    EXPECT_TRUE(records_consistent());
}

// A pool with little room left: a move needs room for its copy too.
class small_pool : public editor_test {
protected:
    small_pool() : editor_test(4096) {}
};

TEST_F(small_pool, a_move_that_would_overflow_the_pool_is_refused) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "line of some text, number " + std::to_string(i) + "\n";
    file_info* f = add_file(text);
    window_info* w = add_window(f, 1, 20);
    ASSERT_LT(jex::state.pool_end - jex::state.text_end, 1500);
    set_block(f, line, 1, 0, 50, 0);
    place_cursor(w, 95, 5, 0);
    keys_.keys("Alt-M");
    main_loop_turn();
    EXPECT_EQ(cells(w->bottom_row, 0, 49), "Warning: not enough memory for block: press a key");
    EXPECT_EQ(file_text(f), text);
    EXPECT_TRUE(state.block_marked);
}

// A stream copy is let in when the pool holds what it inserts and the blanks
// it adds, with one byte to spare, and refused when it lacks one byte more.
struct stream_room_case {
    const char* name;
    std::string first_line, middle_line, last_line;  // the block's 20 lines
    int B, E;
    pool_count added;  // what the copy adds with the cursor in column 0
};

std::ostream& operator<<(std::ostream& out, const stream_room_case& c) { return out << c.name; }

class stream_copy_room : public editor_test, public ::testing::WithParamInterface<std::tuple<stream_room_case, int>> {
protected:
    stream_copy_room() : editor_test(8192) {}
};

TEST_P(stream_copy_room, reserves_exactly_what_the_copy_adds) {
    const auto& [c, lacking] = GetParam();
    std::string text = c.first_line + "\n";
    for (int i = 2; i < 20; ++i) text += c.middle_line + "\n";
    text += c.last_line + "\n\n";
    file_info* f = add_file(text);
    // Another file takes the pool down to 2,100 free bytes.
    add_file(std::string(static_cast<std::size_t>(state.pool_end - state.text_end - 2101), 'f'), "filler.txt");
    ASSERT_EQ(state.pool_end - state.text_end, 2100);
    window_info* w = add_window(f, 1, 20);
    state.current_window = w;
    state.current_file = f;
    set_block(f, stream, 1, c.B, 20, c.E);
    // The cursor column pads the empty line 21: one blank more per column.
    const pool_count col = 2100 - 1 - c.added + lacking;
    ASSERT_GE(col, 0);
    ASSERT_LE(col, 150);
    place_cursor(w, 21, 20, static_cast<int>(col));
    redraw_screen(w);
    keys_.keys("Alt-C");
    main_loop_turn();
    if (lacking) {
        EXPECT_EQ(cells(w->bottom_row, 0, 49), "Warning: not enough memory for block: press a key");
        EXPECT_EQ(file_text(f), text);
    } else {
        EXPECT_EQ(row_text(w->bottom_row).find("Warning"), std::string::npos);
        EXPECT_EQ(f->line_count, 21 + 19);
        EXPECT_EQ(state.pool_end - state.text_end, 1) << "the copy added what was reserved";
    }
    EXPECT_TRUE(records_consistent());
}

const std::string line99(99, 'x');

std::string stream_room_name(const ::testing::TestParamInfo<std::tuple<stream_room_case, int>>& info) {
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_lacking_one_byte" : "_fits");
}

INSTANTIATE_TEST_SUITE_P(
    stream_blocks, stream_copy_room,
    ::testing::Combine(
        ::testing::Values(
            // 19 lines of 100 bytes from column 0, then 98 columns of the last.
            stream_room_case{"whole_lines", line99, line99, line99, 0, 97, 19 * 100 + 98},
            // The first line padded with 40 blanks to column 50 gives its
            // line end; the last line padded with 93 blanks to 98 columns.
            stream_room_case{"short_ends_padded", std::string(10, 'a'), line99, "short", 50, 97,
                             40 + 1 + 18 * 100 + 93 + 98}),
        ::testing::Values(0, 1)),
    stream_room_name);

class large_block : public editor_test {};

TEST_F(large_block, the_screen_is_shown_before_a_large_copy_starts) {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "line " + std::to_string(i) + " of a long file\n";
    file_info* f = add_file(text);
    window_info* w = add_window(f, 1, 20);
    state.current_window = w;
    state.current_file = f;
    set_block(f, line, 1, 0, 2000, 0);
    place_cursor(w, 3000, 20, 0);
    redraw_screen(w);
    const std::string shown_row = row_text(1);
    std::string presented_row;  // row 1 as presented before the copy changed the file
    // The line count tells whether the copy has already changed the file, and the empty check
    // keeps the first row seen, so later presents cannot overwrite it.
    keys_.on_present = [&](const plat::text_screen&) {
        if (f->line_count == 3000 && presented_row.empty()) presented_row = row_text(1);
    };
    // Calling the operation directly, with the command set as the key would set it, means that
    // what the hook records is presented from inside this call and not by the main loop.
    state.command = cmd::copy_block;
    jex::block_operation(w);
    // The hook holds references to locals of this test, so it must be gone before they are.
    keys_.on_present = nullptr;
    EXPECT_EQ(presented_row, shown_row);
    EXPECT_EQ(f->line_count, 5000);
    EXPECT_TRUE(records_consistent());
}

class text_insertion : public editor_test {};

// Three insertions at one cursor, each starting from the text the last one left. The first file
// has two windows and a block below the cursor, and the second file shares the pool, so line
// numbers, marks and stored text positions all have something to follow.
TEST_F(text_insertion, inserts_lines_at_the_cursor_and_moves_windows_and_the_block) {
    file_info* first = add_file("abc\ndef\nghi\n", "first.txt");
    window_info* below = add_window(first, 12, 20);
    place_cursor(below, 3, 14, 0);
    file_info* second = add_file("tail\n", "second.txt");
    window_info* other = add_window(second, 22, 22);
    window_info* w = add_window(first, 1, 10);
    state.current_window = w;
    set_block(first, line, 3, 0, 3, 0);
    // Column 5 is beyond the end of "abc", so the insertion first has to pad the line with two
    // blanks.
    place_cursor(w, 1, 1, 5);

    const std::string text = "12\n34\n5";
    // Two line ends in the text add two lines, 3 to 5, and move the block down by the same two. A
    // return of 0 means the text went in.
    ASSERT_EQ(insert_text_at_cursor(w, text.data(), static_cast<pool_count>(text.size())), 0);
    EXPECT_EQ(file_text(first), "abc  12\n34\n5\ndef\nghi\n");
    EXPECT_EQ(first->line_count, 5);
    EXPECT_EQ(first->block_begin_line, 5);  // still on "ghi"
    EXPECT_EQ(below->line_number, 3);       // keeps its number, shows the text now there
    // A window on a file the insertion did not touch: its stored position has to follow when that
    // file's text is shifted in the pool.
    EXPECT_EQ(other->line, second->text_start);
    EXPECT_EQ(first->modified, 1);
    EXPECT_TRUE(records_consistent());

    // Bytes of the pool itself, behind the cursor.
    pool_pos tail = second->text_start;
    // Making room at the cursor shifts the very bytes that are being inserted, so the routine must
    // read them from where they are afterwards. The result also shows that the first insertion
    // left the cursor at column 5, since "tail" goes in front of "12".
    ASSERT_EQ(insert_text_at_cursor(w, tail, 5), 0);
    EXPECT_EQ(file_text(first), "abc  tail\n12\n34\n5\ndef\nghi\n");
    EXPECT_TRUE(records_consistent());

    place_cursor(w, 1, 1, 250);
    std::string wide(10, 'w');
    // 250 columns and 10 characters would make 260. The warning waits for a key, and the empty
    // script answers by throwing, so the call does not return; reaching the next statement means
    // that nothing was refused.
    try {
        insert_text_at_cursor(w, wide.data(), 10);
        ADD_FAILURE() << "no warning";
    } catch (const plat::script_used_up&) {}
    EXPECT_EQ(cells(w->bottom_row, 0, 39), "Warning: Error: line would be too long.");
    EXPECT_EQ(file_text(first), "abc  tail\n12\n34\n5\ndef\nghi\n");
}

// Every window below the cursor line, far below too, keeps its line number
// (one on the end-of-file line may be pulled back) and is put on the line now
// at that number.
TEST_F(text_insertion, windows_below_find_the_lines_now_at_their_numbers) {
    std::mt19937 random(17);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 300; ++round) {
        TearDown();
        SetUp();
        std::string text;
        const int lines = 1 + below(30);
        for (int i = 0; i < lines; ++i) text += std::string(static_cast<std::size_t>(below(8)), 'x') + "\n";
        if (below(4) == 0) text += "last";
        file_info* f = add_file(text, "a.txt");
        std::vector<window_info*> windows;
        for (int i = 0; i < 3; ++i) {
            window_info* v = add_window(f, 1 + 7 * i, 6 + 7 * i);
            place_cursor(v, 1 + below(lines + 1), 1 + 7 * i, 0);
            windows.push_back(v);
        }
        window_info* w = windows[static_cast<std::size_t>(below(3))];
        w->text_col = below(12);
        std::vector<long> numbers;
        for (window_info* v : windows) numbers.push_back(v->line_number);
        const long counted = f->line_count;
        std::string insert;
        for (int i = 0, n = below(5); i < n; ++i) insert += std::string(static_cast<std::size_t>(below(5)), 'i') + "\n";
        insert += std::string(static_cast<std::size_t>(below(3)), 'j');
        ASSERT_EQ(insert_text_at_cursor(w, insert.data(), static_cast<pool_count>(insert.size())), 0);
        ASSERT_TRUE(records_consistent()) << "round " << round;
        for (std::size_t i = 0; i < windows.size(); ++i) {
            if (numbers[i] <= counted) {
                EXPECT_EQ(windows[i]->line_number, numbers[i]);
            }
        }
    }
}

}  // namespace
}  // namespace jex_test
