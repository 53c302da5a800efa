// Find and repeat find: the exact ranges of the two passes of each search,
// case folding, the wrap, the search indicator and the warnings, driven by
// the keys through the main loop.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/screen/status_line.h"
#include "editor/search/search_passes.h"
#include "editor/search/skip_tables.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"

namespace jex_test {
namespace {

using namespace jex;

// Checks searching at two levels. The table-driven tests set a cursor and a pattern, build the
// skip tables and call a search pass directly, comparing the position returned. The others queue
// keys or run commands and then look at the cursor, the indicator on the status row and the
// warning on the window's bottom row. A warning or prompt still waiting when the keys run out
// stays on the screen, and that is how its text is read.
class find_test : public editor_test {
protected:
    using editor_test::editor_test;
    // Runs the main loop over the keys until they are used up.
    void press(std::string_view names) {
        keys_.keys(names);
        main_loop_turn();
    }
    // Just queues the text. Nothing is processed until a later press, so a prompt's key, its text
    // and the closing Enter are queued in that order and run together.
    void type(std::string_view text) { keys_.type(text); }
    std::string bottom_row(const window_info* w) {
        std::string row = cells(w->bottom_row, 0, 80);
        // For a blank row find_last_not_of gives npos, and npos + 1 is 0, so the whole row is
        // erased and the result is empty.
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    }
    std::string indicator() { return cells(state.status_row, 67, 10); }
};

// Lines count from 1 and columns from 0. The wrapped flag tells that the second pass was begun, so
// it is also true where nothing was found.
struct pass_case {
    const char* name;
    const char* text;
    const char* pattern;
    int line, col;  // the cursor
    bool backward;
    int want_line, want_col;  // 0, 0: nothing found
    bool wrapped;
};

// GoogleTest prints a failing parameter with this, giving the case name instead of the bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const pass_case& c) { return out << c.name; }

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in the test base a second time.
class search_passes : public find_test, public ::testing::WithParamInterface<pass_case> {};

TEST_P(search_passes, find_exactly_the_matches_the_passes_cover) {
    const pass_case& c = GetParam();
    file_info* f = add_file(c.text);
    window_info* w = add_window(f, 1, 20);
    // The window's first text row is 1, so the line number also serves as the row.
    place_cursor(w, c.line, c.line, c.col);
    state.find_pattern = c.pattern;
    // The tables are built from the pattern in the state, so this has to follow the assignment.
    build_skip_tables();
    pool_pos found = c.backward ? search_backward(w) : search_forward(w);
    if (c.want_line == 0) {
        EXPECT_EQ(found, nullptr);
    } else {
        ASSERT_NE(found, nullptr);
        // The first pass leaves out a match starting at the cursor, and so does the second. In
        // "aaaa" with the cursor at 2, a forward search for "aa" starts at 3, where it no longer
        // fits, and wraps to 0. In "xabcx" with the cursor at 1, the only "abc" is never reported.
        EXPECT_EQ(found, line_start(f, c.want_line) + c.want_col);
    }
    EXPECT_EQ(state.indicator_shown, c.wrapped ? 1 : 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    table, search_passes,
    ::testing::Values(
        pass_case{"forward_from_before_a_match", "xabcx\n", "abc", 1, 0, false, 1, 1, false},
        pass_case{"forward_on_the_only_match_finds_nothing", "xabcx\n", "abc", 1, 1, false, 0, 0, true},
        pass_case{"forward_inside_the_match_wraps_to_it", "xabcx\n", "abc", 1, 2, false, 1, 1, true},
        pass_case{"backward_on_the_only_match_finds_nothing", "xabcx\n", "abc", 1, 1, true, 0, 0, true},
        pass_case{"backward_inside_the_match_finds_it", "xabcx\n", "abc", 1, 2, true, 1, 1, false},
        pass_case{"backward_after_the_match_finds_it", "xabcx\n", "abc", 1, 5, true, 1, 1, false},
        pass_case{"forward_overlapping_next_column", "aaaa\n", "aa", 1, 0, false, 1, 1, false},
        pass_case{"forward_overlapping_wraps_to_the_line_start", "aaaa\n", "aa", 1, 2, false, 1, 0, true},
        pass_case{"backward_overlapping_one_column_left", "aaaa\n", "aa", 1, 2, true, 1, 1, false},
        pass_case{"backward_overlapping_wraps_to_the_last", "aaaa\n", "aa", 1, 0, true, 1, 2, true},
        pass_case{"backward_at_column_0_starts_with_the_line_above", "ab\nab\n", "ab", 2, 0, true, 1, 0, false},
        pass_case{"forward_beyond_the_line_end_goes_on_below", "ab\nzab\n", "ab", 1, 9, false, 2, 1, false},
        pass_case{"forward_wrap_finds_a_match_before_the_cursor_on_its_line", "ab ab\n", "ab", 1, 3, false, 1, 0, true},
        pass_case{"backward_wrap_finds_the_last_in_the_file", "ab\nx\nab ab\n", "ab", 1, 0, true, 3, 3, true},
        pass_case{"from_the_end_of_file_line", "ab\n", "ab", 2, 0, false, 1, 0, true},
        pass_case{"a_match_never_spans_a_line_end", "xa\nbx\n", "ab", 1, 0, false, 0, 0, true},
        pass_case{"an_empty_pattern_finds_nothing", "abc\n", "", 1, 0, false, 0, 0, true},
        pass_case{"high_bytes_are_matched_as_they_are", "x\xE4\xC4y\n", "\xC4", 1, 0, false, 1, 2, false}),
    [](const ::testing::TestParamInfo<pass_case>& p) { return std::string(p.param.name); });
// clang-format on

// A file large enough for the search to take a moment.
class large_file_find : public find_test {
protected:
    // 16 << 20 is 16,777,216, above the 10,000,007 bytes of text the test builds.
    large_file_find() : find_test(16 << 20) {}
};

TEST_F(large_file_find, the_screen_shows_searching_before_a_search_through_a_large_file) {
    std::string text;
    for (int i = 0; i < 1'000'000; ++i) text += "some text\n";
    text += "needle\n";
    window_info* w = open_text(text);
    draw_status_line();
    state.find_pattern = "needle";
    // The pattern is set without the prompt, so it must be marked as defined by hand; otherwise
    // repeat find just warns.
    state.pattern_undefined = 0;
    bool searching_shown = false;
    // The indicator is gone or replaced once the search is over, so it is sampled each time the
    // screen is presented during the search.
    keys_.on_present = [&](const plat::text_screen&) {
        if (indicator() == "searching ") searching_shown = true;
    };
    press("F5");
    // The callback refers to a local variable and must not outlive it.
    keys_.on_present = nullptr;
    EXPECT_EQ(w->line_number, 1'000'001);
    EXPECT_TRUE(searching_shown);
}

TEST_F(find_test, ignoring_case_folds_letters_and_matching_case_does_not) {
    // The four words start at columns 0, 5, 10 and 15 and differ only in case. Ignoring case, the
    // searches visit 5, 10, 15 and then 0.
    window_info* w = open_text("abba ABBA Abba aBBa\n");
    draw_status_line();
    keys_.keys("Shift-F5");
    type("Abba");
    press("Enter");
    EXPECT_EQ(w->text_col, 5);
    press("F5");
    EXPECT_EQ(w->text_col, 10);
    press("F5");
    EXPECT_EQ(w->text_col, 15);
    press("F5");
    EXPECT_EQ(w->text_col, 0) << "wrapped to the first";
    EXPECT_EQ(indicator(), "wrapped...");

    press("Ctrl-F5");  // match case: the tables follow at once
    EXPECT_EQ(cells(state.status_row, 32, 6), "Match ");
    EXPECT_EQ(indicator(), "          ") << "a key clears the indicator";
    press("F5");
    // From column 0 the exact "Abba" is at 10; ABBA at 5 is now passed over.
    EXPECT_EQ(w->text_col, 10);
    keys_.keys("Shift-F6").type("abba").keys("Enter");  // backward, matching case
    main_loop_turn();
    EXPECT_EQ(w->text_col, 0);
    state.find_pattern = "Abba";
    place_cursor(w, 1, w->top_row, 10);
    press("F6");
    EXPECT_EQ(w->text_col, 10) << "the only match is under the cursor";
    EXPECT_EQ(bottom_row(w), "Warning: string \"Abba\" not found : press a key");
}

TEST_F(find_test, a_case_switched_at_another_prompt_holds_for_the_next_repeat_find) {
    window_info* w = open_text("xx aB\n");
    state.search_case = match_case;
    state.find_pattern = "Ab";
    state.pattern_undefined = 0;
    // The tables are built for matching case, under which "Ab" does not fit "aB". The find at
    // column 3 succeeds only if the switch at the other prompt reaches the search.
    build_skip_tables();
    // Ctrl-F5 at the line-number prompt switches to ignoring case; Esc leaves it.
    keys_.keys("Ctrl-F5 Esc");
    run_command(cmd::goto_line, w);
    EXPECT_EQ(state.search_case, 1);
    run_command(cmd::repeat_find_forward, w);
    EXPECT_EQ(w->text_col, 3);
}

TEST_F(find_test, the_only_match_under_the_cursor_is_not_found_either_way) {
    window_info* w = open_text("one abc two\n");
    draw_status_line();
    place_cursor(w, 1, w->top_row, 4);
    keys_.keys("Shift-F5");
    type("abc");
    press("Enter");
    EXPECT_EQ(bottom_row(w), "Warning: string \"abc\" not found : press a key");
    // The search went on into its second pass before giving up, so the warning and the wrap
    // indicator are both on the screen.
    EXPECT_EQ(indicator(), "wrapped...");
    EXPECT_EQ(warning_of(cmd::repeat_find_backward, w), "Warning: string \"abc\" not found : press a key");
    EXPECT_EQ(w->text_col, 4);
}

// The cursor cannot stand past column 254: a match beginning there in a
// longer line is passed over (and said so), or every F5 would find it again.
TEST_F(find_test, matches_past_the_last_cursor_column_are_passed_over_with_a_warning) {
    window_info* w = open_text("xa" + std::string(298, 'x') + "a\nza\n");
    draw_status_line();
    state.find_pattern = "a";
    state.pattern_undefined = 0;
    press("F5");
    EXPECT_EQ(place_of(w).text_col, 1);
    EXPECT_EQ(bottom_row(w), "");
    press("F5");
    EXPECT_EQ(place_of(w).line_number, 2);
    EXPECT_EQ(place_of(w).text_col, 1);
    EXPECT_EQ(bottom_row(w), "Warning: a match past column 255 was passed over: press a key");
    press("F6");  // backward from there: the reachable part of the long line
    EXPECT_EQ(place_of(w).line_number, 1);
    EXPECT_EQ(place_of(w).text_col, 1);
    EXPECT_EQ(bottom_row(w), "Warning: a match past column 255 was passed over: press a key");
    press("F5");
    EXPECT_EQ(place_of(w).line_number, 2);

    // Column 254 is the last the cursor takes; a match in 255 is out of reach.
    window_info* v = open_text(std::string(254, 'x') + "ab\n", "edge.txt");
    state.find_pattern = "a";
    press("F5");
    EXPECT_EQ(v->text_col, 254);
    EXPECT_EQ(bottom_row(v), "");
    place_cursor(v, 1, v->top_row, 0);
    state.find_pattern = "b";
    press("F5");
    EXPECT_EQ(v->text_col, 0);
    EXPECT_EQ(bottom_row(v), "Warning: string \"b\" found only past column 255 : press a key");
    press("F6");
    EXPECT_EQ(bottom_row(v), "Warning: string \"b\" found only past column 255 : press a key");
}

TEST_F(find_test, repeat_find_without_a_pattern_and_esc_at_the_prompt) {
    window_info* w = open_text("abc\n");
    EXPECT_EQ(warning_of(cmd::repeat_find_forward, w), "Warning: find pattern not defined: press a key");
    EXPECT_EQ(warning_of(cmd::repeat_find_backward_alt_f6, w), "Warning: find pattern not defined: press a key");
    state.find_pattern = "old";
    keys_.keys("Shift-F6");
    type("b");
    press("Esc");
    EXPECT_EQ(state.find_pattern, "old");
    // Whether a pattern exists is decided by this flag, not by the string. Esc drops the typed b
    // and leaves both as they were.
    EXPECT_EQ(state.pattern_undefined, -1);
    EXPECT_EQ(w->text_col, 0);
}

TEST_F(find_test, the_prompt_offers_the_last_string_and_shows_the_indicator_while_searching) {
    window_info* w = open_text("xx\nfind me\nxx\n");
    draw_status_line();
    keys_.keys("Shift-F5");
    type("me");
    press("Enter");
    EXPECT_EQ(place_of(w), (cursor_place{2, 2, 5, 0, 5}));
    // The keys end inside the prompt, leaving it on the row with the last string as its default.
    // The next press opens the prompt anew.
    press("Shift-F5");
    EXPECT_EQ(bottom_row(w), "String to find: me");
    press("Shift-F5 Enter");  // the default answer again: wraps to the same place
    EXPECT_EQ(place_of(w), (cursor_place{2, 2, 5, 0, 5}));
    EXPECT_EQ(bottom_row(w), "Warning: string \"me\" not found : press a key");
    EXPECT_TRUE(records_consistent());
}

TEST_F(find_test, a_pattern_pasted_into_the_prompt_keeps_its_tab) {
    window_info* w = open_text("ab\na b\nxa\tb\n");
    draw_status_line();
    keys_.keys("Shift-F5").paste("a\tb\nnot this\n");
    press("Enter");
    EXPECT_EQ(state.find_pattern, "a\tb");
    EXPECT_EQ(w->line_number, 3);
    EXPECT_EQ(w->text_col, 1);
    // The end-of-file mark is the one byte besides the line end that a
    // pattern cannot hold.
    keys_.keys("Shift-F5").paste("x\x1A" "a");
    press("Enter");
    EXPECT_EQ(state.find_pattern, "xa");
}

TEST_F(find_test, a_find_far_down_scrolls_and_f5_centres_but_alt_f5_does_not) {
    window_info* w = open_text(numbered_lines(200));
    state.find_pattern = "line 1";
    state.pattern_undefined = 0;
    build_skip_tables();
    place_cursor(w, 30, w->bottom_row, 0);
    press("F5");  // line 100
    EXPECT_EQ(w->line_number, 100);
    EXPECT_EQ(w->cursor_row, w->top_row + (w->bottom_row + 1 - w->top_row) / 2) << "centred";
    place_cursor(w, 120, w->bottom_row, 0);
    state.find_pattern = "line 150";
    build_skip_tables();
    press("Alt-F5");
    EXPECT_EQ(w->line_number, 150);
    EXPECT_EQ(w->cursor_row, w->bottom_row);
    EXPECT_TRUE(window_drawn_right(w));
}

}  // namespace
}  // namespace jex_test
