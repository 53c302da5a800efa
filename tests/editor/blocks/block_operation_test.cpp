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

struct marks {
    int kind;
    long begin_line;
    int begin_col;
    long end_line;
    int end_col;
    bool operator==(const marks&) const = default;
};

std::ostream& operator<<(std::ostream& out, const marks& b) {
    return out << "{kind " << b.kind << ", " << b.begin_line << ":" << b.begin_col << " - " << b.end_line << ":"
               << b.end_col << "}";
}

struct op_case {
    const char* name;
    std::vector<std::string> texts;  // one or two files
    marks block;                     // in the first file
    int dest = 0;                    // the file the cursor is in
    long line = 1;
    int col = 0;
    const char* keys = "";
    std::vector<std::string> want;
    marks after{0, 0, 0, 0, 0};  // kind 0: no block afterwards
    const char* warning = "";
};

std::ostream& operator<<(std::ostream& out, const op_case& c) { return out << c.name; }

const std::string long_line(255, 'L');

// Files side by side, one window each (rows 1-10 and 12-22), the block set
// in the first, the cursor in the chosen one.
class block_operation : public editor_test, public ::testing::WithParamInterface<op_case> {
protected:
    std::vector<window_info*> open(const op_case& c) {
        std::vector<window_info*> windows;
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            file_info* f = add_file(c.texts[i], i == 0 ? "first.txt" : "second.txt");
            windows.push_back(add_window(f, i == 0 ? 1 : 12, i == 0 ? 10 : 22));
        }
        set_block(windows[0]->file, c.block.kind, c.block.begin_line, c.block.begin_col, c.block.end_line,
                  c.block.end_col);
        window_info* w = windows[static_cast<std::size_t>(c.dest)];
        state.current_window = w;
        state.current_file = w->file;
        place_cursor(w, c.line, w->top_row + static_cast<int>(c.line < 5 ? c.line - 1 : 4), c.col);
        redraw_screen(w);
        return windows;
    }
};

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

    std::vector<std::string> texts;
    for (window_info* v : windows) texts.push_back(file_text(v->file));
    EXPECT_EQ(texts, c.want);
    if (*c.warning) {
        EXPECT_EQ(row_text(w->bottom_row), std::string("Warning: ") + c.warning + ": press a key");
    }
    const file_info* b = windows[0]->file;
    EXPECT_EQ(marks_of(b), c.after);
    EXPECT_EQ(state.block_marked, c.after.kind != 0 ? 1 : 0);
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

constexpr int box = 1, line = 2, stream = 3;

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    line_blocks, block_operation,
    ::testing::Values(
        op_case{"copy_on_the_end_of_file_line_appends", {"l1\nl2\nl3\n"}, {line, 1, 0, 2, 0}, 0, 4, 0, "Alt-C",
                {"l1\nl2\nl3\nl1\nl2\n"}},
        op_case{"copy_inside_goes_below_the_block", {"l1\nl2\nl3\n"}, {line, 1, 0, 2, 0}, 0, 2, 1, "Alt-C",
                {"l1\nl2\nl1\nl2\nl3\n"}},
        op_case{"kopy_inside_goes_below_and_keeps_the_marks", {"l1\nl2\nl3\n"}, {line, 1, 0, 2, 0}, 0, 1, 0, "Alt-K",
                {"l1\nl2\nl1\nl2\nl3\n"}, {line, 1, 0, 2, 0}},
        op_case{"move_inside_does_nothing", {"l1\nl2\nl3\n"}, {line, 1, 0, 2, 0}, 0, 2, 0, "Alt-M",
                {"l1\nl2\nl3\n"}, {line, 1, 0, 2, 0}},
        op_case{"kopy_above_shifts_the_marks_by_its_height", {"l1\nl2\nl3\nl4\nl5\n"}, {line, 3, 0, 5, 0}, 0, 1, 0, "Alt-K",
                {"l1\nl3\nl4\nl5\nl2\nl3\nl4\nl5\n"}, {line, 6, 0, 8, 0}},
        op_case{"move_down_in_one_file", {"l1\nl2\nl3\nl4\n"}, {line, 1, 0, 2, 0}, 0, 3, 0, "Alt-M",
                {"l3\nl1\nl2\nl4\n"}},
        op_case{"move_up_in_one_file", {"l1\nl2\nl3\nl4\n"}, {line, 3, 0, 4, 0}, 0, 1, 0, "Alt-M",
                {"l1\nl3\nl4\nl2\n"}},
        op_case{"group_delete", {"l1\nl2\nl3\nl4\n"}, {line, 2, 0, 3, 0}, 0, 4, 0, "Alt-G", {"l1\nl4\n"}},
        op_case{"move_to_another_file", {"a1\na2\na3\n", "b1\nb2\n"}, {line, 2, 0, 3, 0}, 1, 1, 0, "Alt-M",
                {"a1\n", "b1\na2\na3\nb2\n"}},
        op_case{"copy_to_a_file_before_it", {"a1\na2\n", "b1\n"}, {line, 1, 0, 1, 0}, 1, 2, 0, "Alt-C",
                {"a1\na2\n", "b1\na1\n"}},
        op_case{"overlay_refused", {"l1\nl2\n"}, {line, 1, 0, 1, 0}, 0, 2, 0, "Alt-O", {"l1\nl2\n"}, {line, 1, 0, 1, 0},
                "can only overlay blocks"},
        op_case{"fill_refused", {"l1\nl2\n"}, {line, 1, 0, 1, 0}, 0, 2, 0, "Alt-F", {"l1\nl2\n"}, {line, 1, 0, 1, 0},
                "can only fill box blocks"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    stream_blocks, block_operation,
    ::testing::Values(
        op_case{"kopy_of_one_line_inside_goes_right_after_it", {"abcdefgh\n"}, {stream, 1, 2, 1, 4}, 0, 1, 3, "Alt-K",
                {"abcdecdefgh\n"}, {stream, 1, 2, 1, 4}},
        op_case{"group_delete_joins_head_and_tail", {"abcdef\nghij\nklmnop\n"}, {stream, 1, 2, 3, 1}, 0, 1, 0, "Alt-G",
                {"abmnop\n"}},
        op_case{"move_carries_its_line_breaks", {"abcdef\nghij\nklmnop\n"}, {stream, 1, 2, 2, 1}, 0, 3, 2, "Alt-M",
                {"abij\nklcdef\nghmnop\n"}},
        op_case{"copy_pads_both_ends_and_the_destination", {"ab\ncd\nxy\n"}, {stream, 1, 3, 2, 3}, 0, 3, 4, "Alt-C",
                {"ab \ncd  \nxy  \ncd  \n"}},
        op_case{"copy_to_the_end_of_file_line_of_another_file", {"abc\ndef\n", "z\n"}, {stream, 1, 1, 2, 0}, 1, 2, 0,
                "Alt-C", {"abc\ndef\n", "z\nbc\nd"}},
        // The block's own lines are padded to its columns: its file changed too.
        op_case{"kopy_to_another_file_pads_the_block_lines", {"ab\ncd\n", "z\n"}, {stream, 1, 3, 2, 3}, 1, 1, 0,
                "Alt-K", {"ab \ncd  \n", "\ncd  z\n"}, {stream, 1, 3, 2, 3}},
        op_case{"kopy_before_it_on_an_earlier_line_shifts_the_marks", {"xx\nabcd\nefgh\n"}, {stream, 2, 1, 3, 1}, 0, 1, 1,
                "Alt-K", {"xbcd\nefx\nabcd\nefgh\n"}, {stream, 3, 1, 4, 1}},
        op_case{"kopy_before_it_on_its_first_line_shifts_the_marks", {"abcd\nefgh\n"}, {stream, 1, 2, 2, 1}, 0, 1, 0,
                "Alt-K", {"cd\nefabcd\nefgh\n"}, {stream, 2, 4, 3, 1}},
        op_case{"kopy_of_one_line_before_it_shifts_the_columns", {"abcdef\n"}, {stream, 1, 3, 1, 4}, 0, 1, 1, "Alt-K",
                {"adebcdef\n"}, {stream, 1, 5, 1, 6}},
        op_case{"the_line_that_ends_the_copy_may_not_pass_255", {"a\nb\n" + long_line + "\n"}, {stream, 1, 0, 2, 0}, 0, 3,
                0, "Alt-C", {"a\nb\n" + long_line + "\n"}, {stream, 1, 0, 2, 0}, "Error: line would be too long."},
        // The block's line is padded to its end column before the copy goes
        // in: 200 characters and 100 more.
        op_case{"copy_onto_its_own_padded_line_may_not_pass_255", {"ab\n"}, {stream, 1, 100, 1, 199}, 0, 1, 0, "Alt-C",
                {"ab\n"}, {stream, 1, 100, 1, 199}, "Error: line would be too long."},
        // A move to the block's own first or last line joins what is left
        // of that line with the text around the block's other end.
        op_case{"move_before_it_on_its_first_line_may_not_pass_255",
                {std::string(60, 'x') + "\n" + std::string(220, 'y') + "\n"}, {stream, 1, 50, 2, 100}, 0, 1, 0, "Alt-M",
                {std::string(60, 'x') + "\n" + std::string(220, 'y') + "\n"}, {stream, 1, 50, 2, 100},
                "Error: line would be too long."},
        op_case{"move_after_it_on_its_last_line_may_not_pass_255", {"abc\ndefg\n"}, {stream, 1, 202, 2, 7}, 0, 2, 98,
                "Alt-M", {"abc\ndefg\n"}, {stream, 1, 202, 2, 7}, "Error: line would be too long."},
        op_case{"move_after_it_on_its_last_line", {"abcdef\nghijkl\n"}, {stream, 1, 4, 2, 1}, 0, 2, 4, "Alt-M",
                {"abcdijef\nghkl\n"}},
        op_case{"overlay_refused", {"abc\n"}, {stream, 1, 0, 1, 1}, 0, 1, 0, "Alt-O", {"abc\n"}, {stream, 1, 0, 1, 1},
                "can only overlay blocks"}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    box_blocks, block_operation,
    ::testing::Values(
        op_case{"copy_pads_short_source_lines_with_blanks", {"0123456789\n01\nXXXX\nYYYY\n"}, {box, 1, 2, 2, 4}, 0, 3, 1,
                "Alt-C", {"0123456789\n01\nX234XXX\nY   YYY\n\n"}},
        op_case{"empty_source_and_destination_lines_stay_empty", {"abc\n\nzz\n\n"}, {box, 1, 0, 2, 1}, 0, 3, 0, "Alt-C",
                {"abc\n\nabzz\n\n\n"}},
        op_case{"copy_beyond_the_line_end_pads_the_destination", {"XY\nab\n"}, {box, 1, 0, 1, 1}, 0, 2, 5, "Alt-C",
                {"XY\nab   XY\n\n"}},
        op_case{"copy_past_the_end_of_file_appends_lines", {"abc\ndef\n"}, {box, 1, 0, 2, 1}, 0, 2, 3, "Alt-C",
                {"abc\ndefab\n   de\n\n"}},
        op_case{"move_right_on_its_own_line", {"abcdefgh\n"}, {box, 1, 1, 1, 2}, 0, 1, 5, "Alt-M", {"adebcfgh\n\n"}},
        op_case{"move_onto_itself_does_nothing", {"abcdefgh\n"}, {box, 1, 1, 1, 3}, 0, 1, 2, "Alt-M", {"abcdefgh\n"},
                {box, 1, 1, 1, 3}},
        op_case{"move_left_on_the_same_lines", {"abcdef\nghijkl\n"}, {box, 1, 3, 2, 4}, 0, 1, 0, "Alt-M",
                {"deabcf\njkghil\n\n"}},
        op_case{"move_down_across_itself", {"abcd\nefgh\nijkl\n"}, {box, 1, 2, 2, 3}, 0, 2, 0, "Alt-M",
                {"ab\ncdef\nghijkl\n\n"}},
        // Destinations on the box's own lines below its first: every line
        // gives the segment it held before the operation began.
        op_case{"move_down_one_line_in_the_same_columns", {"ab11cd\nab22cd\nab33cd\nab44cd\n"}, {box, 1, 2, 3, 3}, 0, 2,
                2, "Alt-M", {"abcd\nab11cd\nab22cd\nab3344cd\n\n"}},
        op_case{"kopy_down_one_line_in_the_same_columns", {"ab11cd\nab22cd\nab33cd\n"}, {box, 1, 2, 3, 3}, 0, 2, 2,
                "Alt-K", {"ab11cd\nab1122cd\nab2233cd\n  33\n\n"}, {box, 1, 2, 3, 3}},
        op_case{"copy_down_into_the_middle_of_the_box", {"ab12cd\nab34cd\n"}, {box, 1, 2, 2, 3}, 0, 2, 3, "Alt-C",
                {"ab12cd\nab3124cd\n   34\n\n"}},
        op_case{"overlay_down_one_line_over_itself", {"ab11cd\nab22cd\nab33cd\nab44cd\n"}, {box, 1, 2, 3, 3}, 0, 2, 2,
                "Alt-O", {"ab11cd\nab11cd\nab22cd\nab33cd\n\n"}, {box, 1, 2, 3, 3}},
        op_case{"overlay_down_and_left_over_itself", {"a11b\na22b\na33b\n"}, {box, 1, 1, 2, 2}, 0, 2, 0, "Alt-O",
                {"a11b\n112b\n223b\n\n"}, {box, 1, 1, 2, 2}},
        op_case{"move_down_into_the_middle_of_itself_does_nothing", {"ab12cd\nab34cd\n"}, {box, 1, 2, 2, 3}, 0, 2, 3,
                "Alt-M", {"ab12cd\nab34cd\n"}, {box, 1, 2, 2, 3}},
        // A short line of the box padded as a destination gives up its
        // segment's columns as it stands then: what it received stays in
        // line with the lines above it.
        op_case{"move_down_and_right_keeps_padded_short_lines_in_line", {"ab\nc\n"}, {box, 1, 0, 2, 1}, 0, 2, 5,
                "Alt-M", {"\n   ab\n     c \n\n"}},
        op_case{"move_right_onto_its_lower_lines_keeps_a_padded_short_line_in_line",
                {"0123456789abcdef\nABCDEFGHIJKLMNOP\nshort\n\n"}, {box, 1, 2, 3, 5}, 0, 2, 12, "Alt-M",
                {"016789abcdef\nABGHIJKL2345MNOP\nsh      CDEF\n            ort \n\n"}},
        op_case{"overlay_pads_and_lengthens", {"XYZ\nab\n"}, {box, 1, 0, 1, 2}, 0, 2, 4, "Alt-O", {"XYZ\nab  XYZ\n\n"},
                {box, 1, 0, 1, 2}},
        op_case{"group_delete_of_a_box", {"abcdef\nab\nabcdef\n"}, {box, 1, 1, 3, 3}, 0, 1, 0, "Alt-G",
                {"aef\na\naef\n"}},
        op_case{"fill_lengthens_short_lines", {"abcdef\nab\n"}, {box, 1, 1, 2, 3}, 0, 1, 0, "Alt-F x",
                {"axxxef\naxxx\n"}, {box, 1, 1, 2, 3}},
        op_case{"fill_cancelled_with_esc", {"abcdef\nab\n"}, {box, 1, 1, 2, 3}, 0, 1, 0, "Alt-F Esc",
                {"abcdef\nab\n"}, {box, 1, 1, 2, 3}},
        op_case{"kopy_in_front_on_its_own_lines_shifts_the_columns", {"abcd\nefgh\n"}, {box, 1, 2, 2, 3}, 0, 1, 0,
                "Alt-K", {"cdabcd\nghefgh\n\n"}, {box, 1, 4, 2, 5}},
        op_case{"move_to_another_file", {"abcd\nefgh\n", "12\n34\n56\n"}, {box, 1, 1, 2, 2}, 1, 2, 1, "Alt-M",
                {"ad\neh\n", "12\n3bc4\n5fg6\n\n"}},
        op_case{"copy_to_a_file_before_it", {"abcd\nefgh\n", "12\n"}, {box, 2, 0, 2, 1}, 1, 1, 2, "Alt-C",
                {"abcd\nefgh\n", "12ef\n\n"}},
        op_case{"destination_column_plus_width_255_fits", {"XY\n\n"}, {box, 1, 0, 1, 1}, 0, 2, 253, "Alt-C",
                {"XY\n" + std::string(253, ' ') + "XY\n\n"}},
        op_case{"destination_column_plus_width_256_is_too_long", {"XY\n\n"}, {box, 1, 0, 1, 1}, 0, 2, 254, "Alt-C",
                {"XY\n\n"}, {box, 1, 0, 1, 1}, "Error: line would be too long."},
        op_case{"a_full_destination_line_is_too_long", {"XY\n" + long_line + "\n"}, {box, 1, 0, 1, 1}, 0, 2, 0, "Alt-C",
                {"XY\n" + long_line + "\n"}, {box, 1, 0, 1, 1}, "Error: line would be too long."}));
// clang-format on

class block_windows : public editor_test {};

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
    EXPECT_EQ(state.block_marked, 1);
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
    keys_.on_present = [&](const plat::text_screen&) {
        if (f->line_count == 3000 && presented_row.empty()) presented_row = row_text(1);
    };
    state.command = cmd::copy_block;
    jex::block_operation(w);
    keys_.on_present = nullptr;
    EXPECT_EQ(presented_row, shown_row);
    EXPECT_EQ(f->line_count, 5000);
    EXPECT_TRUE(records_consistent());
}

class text_insertion : public editor_test {};

TEST_F(text_insertion, inserts_lines_at_the_cursor_and_moves_windows_and_the_block) {
    file_info* first = add_file("abc\ndef\nghi\n", "first.txt");
    window_info* below = add_window(first, 12, 20);
    place_cursor(below, 3, 14, 0);
    file_info* second = add_file("tail\n", "second.txt");
    window_info* other = add_window(second, 22, 22);
    window_info* w = add_window(first, 1, 10);
    state.current_window = w;
    set_block(first, line, 3, 0, 3, 0);
    place_cursor(w, 1, 1, 5);

    const std::string text = "12\n34\n5";
    ASSERT_EQ(insert_text_at_cursor(w, text.data(), static_cast<pool_count>(text.size())), 0);
    EXPECT_EQ(file_text(first), "abc  12\n34\n5\ndef\nghi\n");
    EXPECT_EQ(first->line_count, 5);
    EXPECT_EQ(first->block_begin_line, 5);  // still on "ghi"
    EXPECT_EQ(below->line_number, 3);       // keeps its number, shows the text now there
    EXPECT_EQ(other->line, second->text_start);
    EXPECT_EQ(first->modified, 1);
    EXPECT_TRUE(records_consistent());

    // Bytes of the pool itself, behind the cursor.
    pool_pos tail = second->text_start;
    ASSERT_EQ(insert_text_at_cursor(w, tail, 5), 0);
    EXPECT_EQ(file_text(first), "abc  tail\n12\n34\n5\ndef\nghi\n");
    EXPECT_TRUE(records_consistent());

    place_cursor(w, 1, 1, 250);
    std::string wide(10, 'w');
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
