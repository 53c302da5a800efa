// Block marking: the three mark commands from above and below, kind changes,
// unmarking from anywhere, resolving the marks to positions, following
// inserted and deleted lines, and the block drawn in every window on its file.
#include "editor/blocks/block_marking.h"

#include <gtest/gtest.h>

#include "editor/blocks/block_line_adjustment.h"
#include "editor/blocks/block_resolution.h"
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

// The marks of a block as one value, so a test can compare all five fields at once; the defaulted
// operator== checks them member by member.
struct block_marks {
    block_kind kind;
    long begin_line;
    int begin_col;
    long end_line;
    int end_col;
    bool operator==(const block_marks&) const = default;
};

std::ostream& operator<<(std::ostream& out, const block_marks& b) {
    return out << "{kind " << b.kind << ", " << b.begin_line << ":" << b.begin_col << " - " << b.end_line << ":"
               << b.end_col << "}";
}

block_marks marks_of(const file_info* f) {
    return {f->block_kind, f->block_begin_line, f->block_begin_col, f->block_end_line, f->block_end_col};
}

struct mark_step {
    int command;
    long line;
    int col;
};

struct marking_case {
    const char* name;
    std::vector<mark_step> steps;
    block_marks want;
};

// GoogleTest prints a parameter through this, so a failing case shows its name instead of a dump
// of bytes.
std::ostream& operator<<(std::ostream& out, const marking_case& c) { return out << c.name; }

class block_marking : public editor_test, public ::testing::WithParamInterface<marking_case> {};

TEST_P(block_marking, marks_end_where_the_commands_put_them) {
    const marking_case& c = GetParam();
    file_info* f = add_file(numbered_lines(12));
    window_info* w = add_window(f, 1, 20);
    for (const mark_step& s : c.steps) {
        place_cursor(w, s.line, static_cast<int>(s.line), s.col);
        f->redraw = redraw_none;
        run_command(s.command, w);
        EXPECT_EQ(f->redraw, redraw_all) << "every window on the file shows the new block";
    }
    EXPECT_EQ(marks_of(f), c.want);
    EXPECT_TRUE(state.block_marked);
    EXPECT_EQ(state.block_file, f);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, block_marking,
    ::testing::Values(
        marking_case{"box_twice_in_one_place", {{cmd::mark_box_block, 5, 10}, {cmd::mark_box_block, 5, 10}}, {.kind = box_block, .begin_line = 5, .begin_col = 10, .end_line = 5, .end_col = 10}},
        marking_case{"stream_twice_in_one_place", {{cmd::mark_stream_block, 5, 10}, {cmd::mark_stream_block, 5, 10}}, {.kind = stream_block, .begin_line = 5, .begin_col = 10, .end_line = 5, .end_col = 10}},
        marking_case{"line_once", {{cmd::mark_line_block, 4, 7}}, {.kind = line_block, .begin_line = 4, .begin_col = 7, .end_line = 4, .end_col = 7}},
        marking_case{"box_from_below", {{cmd::mark_box_block, 2, 3}, {cmd::mark_box_block, 6, 9}}, {.kind = box_block, .begin_line = 2, .begin_col = 3, .end_line = 6, .end_col = 9}},
        marking_case{"box_from_below_left", {{cmd::mark_box_block, 2, 9}, {cmd::mark_box_block, 6, 3}}, {.kind = box_block, .begin_line = 2, .begin_col = 3, .end_line = 6, .end_col = 9}},
        marking_case{"box_from_above_left", {{cmd::mark_box_block, 5, 10}, {cmd::mark_box_block, 3, 4}}, {.kind = box_block, .begin_line = 3, .begin_col = 4, .end_line = 5, .end_col = 10}},
        marking_case{"box_from_above_right", {{cmd::mark_box_block, 5, 10}, {cmd::mark_box_block, 3, 20}}, {.kind = box_block, .begin_line = 3, .begin_col = 10, .end_line = 5, .end_col = 20}},
        marking_case{"line_from_above", {{cmd::mark_line_block, 8, 0}, {cmd::mark_line_block, 2, 5}}, {.kind = line_block, .begin_line = 2, .begin_col = 0, .end_line = 8, .end_col = 5}},
        marking_case{"stream_over_lines_keeps_columns", {{cmd::mark_stream_block, 5, 10}, {cmd::mark_stream_block, 8, 3}}, {.kind = stream_block, .begin_line = 5, .begin_col = 10, .end_line = 8, .end_col = 3}},
        marking_case{"stream_then_its_first_line",
                     {{cmd::mark_stream_block, 5, 10}, {cmd::mark_stream_block, 8, 3}, {cmd::mark_stream_block, 5, 2}},
                     {.kind = stream_block, .begin_line = 5, .begin_col = 2, .end_line = 8, .end_col = 3}},
        marking_case{"stream_within_one_line_leftwards", {{cmd::mark_stream_block, 5, 10}, {cmd::mark_stream_block, 5, 4}}, {.kind = stream_block, .begin_line = 5, .begin_col = 4, .end_line = 5, .end_col = 10}},
        marking_case{"stream_within_one_line_rightwards", {{cmd::mark_stream_block, 5, 4}, {cmd::mark_stream_block, 5, 10}}, {.kind = stream_block, .begin_line = 5, .begin_col = 4, .end_line = 5, .end_col = 10}},
        marking_case{"stream_from_above", {{cmd::mark_stream_block, 5, 2}, {cmd::mark_stream_block, 3, 20}}, {.kind = stream_block, .begin_line = 3, .begin_col = 20, .end_line = 5, .end_col = 2}},
        marking_case{"box_becomes_line_block", {{cmd::mark_box_block, 3, 4}, {cmd::mark_box_block, 6, 8}, {cmd::mark_line_block, 6, 8}}, {.kind = line_block, .begin_line = 3, .begin_col = 4, .end_line = 6, .end_col = 8}},
        marking_case{"line_block_becomes_stream", {{cmd::mark_line_block, 3, 9}, {cmd::mark_stream_block, 6, 2}}, {.kind = stream_block, .begin_line = 3, .begin_col = 9, .end_line = 6, .end_col = 2}},
        marking_case{"stream_becomes_box_with_ordered_columns",
                     {{cmd::mark_stream_block, 3, 9}, {cmd::mark_stream_block, 6, 2}, {cmd::mark_box_block, 6, 2}},
                     {.kind = box_block, .begin_line = 3, .begin_col = 2, .end_line = 6, .end_col = 9}}));
// clang-format on

class block_commands : public editor_test {};

TEST_F(block_commands, the_end_of_file_line_cannot_be_marked) {
    file_info* f = add_file("one\ntwo\n");
    window_info* w = add_window(f, 1, 10);
    place_cursor(w, 3, 3, 0);
    run_command(cmd::mark_box_block, w);
    EXPECT_FALSE(state.block_marked);
    EXPECT_EQ(f->block_kind, no_block);
}

TEST_F(block_commands, a_block_in_another_file_refuses_the_mark_and_unmark_works_from_anywhere) {
    file_info* first = add_file(numbered_lines(5), "first.txt");
    window_info* a = add_window(first, 1, 10);
    file_info* second = add_file(numbered_lines(5), "second.txt");
    window_info* b = add_window(second, 12, 20);
    place_cursor(a, 2, 2, 1);
    run_command(cmd::mark_line_block, a);

    place_cursor(b, 3, 14, 0);
    EXPECT_EQ(warning_of(cmd::mark_box_block, b), "Warning: a block is already defined in another file: press a key");
    EXPECT_EQ(second->block_kind, no_block);
    EXPECT_EQ(state.block_file, first);
    EXPECT_EQ(marks_of(first),
              (block_marks{.kind = line_block, .begin_line = 2, .begin_col = 1, .end_line = 2, .end_col = 1}));

    first->redraw = redraw_none;
    run_command(cmd::unmark_block, b);
    EXPECT_FALSE(state.block_marked);
    EXPECT_EQ(state.block_file, nullptr);
    EXPECT_EQ(marks_of(first),
              (block_marks{.kind = no_block, .begin_line = 0, .begin_col = 0, .end_line = 0, .end_col = 0}));
    EXPECT_EQ(first->redraw, redraw_all);

    // Now the other file may hold it.
    run_command(cmd::mark_box_block, b);
    EXPECT_EQ(state.block_file, second);
    // Unmarking with no block changes nothing.
    run_command(cmd::unmark_block, a);
    run_command(cmd::unmark_block, a);
    EXPECT_FALSE(state.block_marked);
}

TEST_F(block_commands, resolving_gives_the_positions_of_the_marked_lines) {
    file_info* f = add_file("l1\nl2\nl3\nl4\n");
    window_info* w = add_window(f, 1, 10);
    struct case_t {
        int command;
        long begin;
        long end;
        long want_end_line;
        pool_pos want_end_pos;
    } cases[] = {
        {cmd::mark_box_block, 2, 3, 3, line_start(f, 3)},
        {cmd::mark_stream_block, 2, 3, 3, line_start(f, 3)},
        {cmd::mark_line_block, 2, 3, 3, line_start(f, 4)},  // the line after the block
        {cmd::mark_line_block, 3, 4, 4, f->file_end - 1},   // ending on the last line: the 0x1A mark
    };
    for (const case_t& c : cases) {
        run_command(cmd::unmark_block, w);
        place_cursor(w, c.begin, static_cast<int>(c.begin), 1);
        run_command(c.command, w);
        place_cursor(w, c.end, static_cast<int>(c.end), 1);
        run_command(c.command, w);
        resolve_block();
        ASSERT_TRUE(state.block_marked);
        EXPECT_EQ(f->block_begin_pos, line_start(f, c.begin));
        EXPECT_EQ(f->block_end_pos, c.want_end_pos) << c.command << " " << c.end;
        EXPECT_EQ(f->block_end_line, c.want_end_line);
    }

    // The end beyond the file is pulled back; a begin beyond it drops the block.
    f->block_end_line = 9;
    resolve_block();
    EXPECT_EQ(f->block_end_line, 4);
    f->block_begin_line = 5;
    resolve_block();
    EXPECT_FALSE(state.block_marked);
    EXPECT_EQ(f->block_kind, no_block);
}

// adjust_block_lines on its own: where the lines went and what was left.
TEST_F(block_commands, marks_follow_lines_inserted_and_deleted_at_the_cursor) {
    struct case_t {
        const char* name;
        long begin, end;  // line block
        long cursor;      // lines inserted or deleted here
        long n;
        long count_after;  // the file's line count afterwards
        bool kept;
        long want_begin, want_end;
    } cases[] = {
        {.name = "insert_above",
         .begin = 5,
         .end = 7,
         .cursor = 3,
         .n = 1,
         .count_after = 11,
         .kept = true,
         .want_begin = 6,
         .want_end = 8},
        {.name = "insert_inside",
         .begin = 5,
         .end = 7,
         .cursor = 6,
         .n = 1,
         .count_after = 11,
         .kept = true,
         .want_begin = 5,
         .want_end = 7},
        {.name = "insert_on_first_line",
         .begin = 5,
         .end = 7,
         .cursor = 5,
         .n = 1,
         .count_after = 11,
         .kept = true,
         .want_begin = 5,
         .want_end = 7},
        {.name = "insert_below",
         .begin = 5,
         .end = 7,
         .cursor = 8,
         .n = 1,
         .count_after = 11,
         .kept = true,
         .want_begin = 5,
         .want_end = 7},
        {.name = "delete_above",
         .begin = 5,
         .end = 7,
         .cursor = 3,
         .n = -1,
         .count_after = 9,
         .kept = true,
         .want_begin = 4,
         .want_end = 6},
        {.name = "delete_inside",
         .begin = 5,
         .end = 7,
         .cursor = 6,
         .n = -1,
         .count_after = 9,
         .kept = true,
         .want_begin = 5,
         .want_end = 7},
        {.name = "delete_pulls_the_end_back",
         .begin = 5,
         .end = 10,
         .cursor = 6,
         .n = -1,
         .count_after = 9,
         .kept = true,
         .want_begin = 5,
         .want_end = 9},
        {.name = "delete_past_the_block",
         .begin = 10,
         .end = 10,
         .cursor = 10,
         .n = -1,
         .count_after = 9,
         .kept = false,
         .want_begin = 0,
         .want_end = 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        file_info* f = add_file(numbered_lines(10));
        window_info* w = add_window(f, 1, 20);
        place_cursor(w, c.begin, 1, 0);
        run_command(cmd::mark_line_block, w);
        place_cursor(w, c.end, 1, 0);
        run_command(cmd::mark_line_block, w);
        place_cursor(w, c.cursor, 1, 0);
        f->line_count = c.count_after;  // as the editing command left it
        f->redraw = redraw_none;
        adjust_block_lines(w, c.n);
        EXPECT_EQ(state.block_marked, c.kept);
        if (c.kept) {
            EXPECT_EQ(f->block_begin_line, c.want_begin);
            EXPECT_EQ(f->block_end_line, c.want_end);
        }
        f->line_count = 10;
        run_command(cmd::unmark_block, w);
    }
}

TEST_F(block_commands, marks_follow_the_editing_commands) {
    file_info* f = add_file(numbered_lines(10));
    window_info* w = add_window(f, 1, 20);
    auto at = [&](long line, int col) { place_cursor(w, line, static_cast<int>(line), col); };
    at(5, 0);
    run_command(cmd::mark_line_block, w);
    at(6, 0);
    run_command(cmd::mark_line_block, w);
    auto block_text = [&] {
        return std::string(line_start(f, f->block_begin_line), line_start(f, f->block_end_line + 1));
    };
    ASSERT_EQ(block_text(), "line 5\nline 6\n");

    struct step {
        const char* name;
        long line;
        int col;
        int command;
    } steps[] = {
        {"delete_line_above", 2, 0, cmd::delete_line},
        {"undelete_above", 2, 0, cmd::undelete_lines},
        {"dup_line_above", 1, 0, cmd::dup_line},
        {"join_line_above", 3, 6, cmd::join_line},
        {"backspace_join_above", 3, 0, cmd::backspace},
        {"new_line_above", 2, 6, cmd::new_line},
        {"add_line_above", 2, 0, cmd::add_line},
        {"split_line_above", 2, 1, cmd::split_line},
        {"undelete_on_the_first_block_line", 7, 0, cmd::undelete_lines},
        {"new_line_at_the_end_of_the_block", 9, 6, cmd::new_line},
        {"delete_line_below", 10, 0, cmd::delete_line},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.command == cmd::undelete_lines) {
            // Something to restore: a copy of line 1, deleted again.
            at(1, 0);
            run_command(cmd::dup_line, w);
            run_command(cmd::delete_line, w);
        }
        at(s.line, s.col);
        run_command(s.command, w);
        store_buffer(w);
        ASSERT_TRUE(state.block_marked);
        EXPECT_EQ(block_text(), "line 5\nline 6\n");
        EXPECT_TRUE(records_consistent());
    }

    // A block whose lines are deleted from the end of the file goes.
    place_cursor(w, 1, 1, 0);
    while (f->line_count > 0) run_command(cmd::delete_line, w);
    EXPECT_FALSE(state.block_marked);
    EXPECT_EQ(f->block_kind, no_block);
}

// A line delete that pulls a stream block's end back onto its begin line
// leaves a block with its columns in order, and every block command then
// takes exactly the marked characters.
TEST_F(block_commands, a_stream_pulled_onto_one_line_keeps_its_columns_in_order) {
    testing_support::temp_dir dir(true);
    struct case_t {
        const char* name;
        const char* keys;
        const char* text;
        const char* written;
    } cases[] = {
        {"kopy", "Alt-K", "aaaa\ncdecdef\n", ""},
        {"copy", "Alt-C", "aaaa\ncdecdef\n", ""},
        {"group_delete", "Alt-G", "aaaa\nf\n", ""},
        {"write", "Alt-W", "aaaa\ncdef\n", "cde"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editor_state();
        ASSERT_EQ(allocate_pool_bytes(1 << 16), 0);
        start_pool_text();
        file_info* f = add_file("aaaa\nbbbb\ncdef\n", "f.txt");
        window_info* w = add_window(f, 1, 20);
        redraw_screen(w);
        keys_.keys("Down Down Alt-X Up Right Right Alt-X Ctrl-Y");
        main_loop_turn();
        EXPECT_EQ(marks_of(f), (block_marks{.kind = stream_block, .begin_line = 2, .begin_col = 0, .end_line = 2, .end_col = 2}));
        keys_.keys(c.keys);
        if (*c.written) keys_.type(c.name).keys("Enter");
        main_loop_turn();
        EXPECT_EQ(file_text(f), c.text);
        EXPECT_EQ(row_text(w->bottom_row), "") << "no warning";
        if (*c.written) {
            EXPECT_EQ(testing_support::read_file(c.name), c.written);
        }
        EXPECT_TRUE(records_consistent());
    }
}

// Window v shows g while the block is in f. Line numbers of the two files overlap, so the file has
// to be compared and not just the lines.
TEST_F(block_commands, lines_of_another_file_leave_the_block_alone) {
    file_info* f = add_file(numbered_lines(10), "f");
    window_info* w = add_window(f, 1, 10);
    file_info* g = add_file(numbered_lines(10), "g");
    window_info* v = add_window(g, 12, 20);
    place_cursor(w, 5, 5, 0);
    run_command(cmd::mark_line_block, w);
    adjust_block_lines(v, 1);
    adjust_block_lines(v, -1);
    EXPECT_EQ(marks_of(f),
              (block_marks{.kind = line_block, .begin_line = 5, .begin_col = 0, .end_line = 5, .end_col = 0}));
}

TEST_F(block_commands, the_block_is_drawn_in_block_colour_in_every_window_on_its_file) {
    file_info* f = add_file("0123456789\nabcdefghij\nklmnopqrst\nuvwxyz\n", "f");
    window_info* upper = add_window(f, 1, 6);
    window_info* lower = add_window(f, 8, 13);
    file_info* g = add_file("0123456789\n", "g");
    window_info* other = add_window(g, 15, 20);
    (void)other;
    redraw_screen(lower);
    place_cursor(lower, 1, 8, 3);
    run_command(cmd::mark_box_block, lower);
    place_cursor(lower, 3, 10, 5);
    run_command(cmd::mark_box_block, lower);
    main_loop_turn();

    const std::uint8_t block = state.block_colour;
    // Rows 1 and 8 are the first rows of the two windows on f. Columns 3 and 5 are the inclusive
    // edges of the box; 2 and 6 lie just outside and would show a box drawn too wide.
    for (int top : {1, 8}) {
        for (int r = 0; r < 3; ++r) {
            EXPECT_NE(attr_at(top + r, 2), block) << "row " << top + r;
            EXPECT_EQ(attr_at(top + r, 3), block) << "row " << top + r;
            EXPECT_EQ(attr_at(top + r, 5), block) << "row " << top + r;
            EXPECT_NE(attr_at(top + r, 6), block) << "row " << top + r;
        }
        EXPECT_NE(attr_at(top + 3, 4), block) << "line 4 is outside";
    }
    // Row 15 is the first line of the window on g, at a column that the block covers in f.
    EXPECT_NE(attr_at(15, 4), block) << "the other file has no block";
    EXPECT_TRUE(all_windows_drawn_right());

    // Unmarked from the window on the other file: both windows lose it.
    state.current_window = other;
    run_command(cmd::unmark_block, other);
    main_loop_turn();
    EXPECT_NE(attr_at(2, 4), block);
    EXPECT_NE(attr_at(9, 4), block);
    EXPECT_TRUE(all_windows_drawn_right());
    (void)upper;
}

}  // namespace
}  // namespace jex_test
