// Replacing without prompting in runs gives what replacing one occurrence at
// a time gives: the same text, cursor, windows, files, questions, warnings
// and screen, for overlapping patterns, replacements that hold the pattern,
// both directions, several windows and files, cursor sync, and the two
// refusals (a line too long, a full pool).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/search/replace_commands.h"
#include "editor/search/skip_tables.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/program_exit.h"
#include "replace_support.h"

namespace jex_test {
namespace {

using namespace jex;

// One scenario. set_up is a function and not a finished window because each run starts from an
// editor built anew, so the files and windows have to be made again every time.
struct run_case {
    const char* name;
    std::function<window_info*()> set_up;  // files and windows; returns the window the replace runs in
    const char* pattern;
    const char* replacement;
    bool backward;
    const char* answers;  // keys for the questions and warnings
};

// What one run leaves for comparison. answers_left and ran_out tell whether the script was longer
// or shorter than the questions asked; with both false it fitted exactly.
struct run_result {
    replace_outcome outcome;
    std::vector<std::string> screens;
    bool answers_left = false;
    bool ran_out = false;
};

class replace_runs : public editor_test {
protected:
    // Plays one case and records it. The pattern, replacement and mode go straight into state in
    // place of the prompts, and replace_matches is called directly, so batched is the one thing
    // that differs between two runs of a case.
    run_result run(const run_case& c, bool batched) {
        // Without this restart the second run would begin with the text the first one had already
        // changed.
        TearDown();
        SetUp();
        recording_keys keys;
        keys.keys(c.answers);
        plat::set_backend(&keys);
        window_info* w = c.set_up();
        state.current_window = w;
        state.replace_pattern = state.find_pattern = c.pattern;
        state.replacement = c.replacement;
        state.replace_mode = 2;
        state.pattern_undefined = 0;
        // The pattern has to be in state by now, since the tables are built without being handed
        // it.
        build_skip_tables();
        redraw_screen(w);
        run_result r;
        try {
            replace_matches(w, c.backward, batched);
        } catch (const plat::script_used_up&) {
            // Running out of keys breaks the replace off where it waits for an answer, but what it
            // did so far is still recorded, so two runs that both ran out can be compared.
            r.ran_out = true;
        }
        r.outcome = outcome_now();
        r.screens = keys.screens;
        r.answers_left = !keys.script_done();
        EXPECT_TRUE(records_consistent()) << (batched ? "in runs" : "one at a time");
        // keys is about to go out of scope, so the backend must point at the fixture's own keys_
        // again before the return.
        plat::set_backend(&keys_);
        return r;
    }
};

// The window covers rows 1 to rows, and the cursor is put on row 1 whatever line it is on; col
// counts from 0.
window_info* one_window(const std::string& text, long line, int col, int rows = 10) {
    window_info* w = add_window(add_file(text), 1, rows);
    place_cursor(w, line, 1, col);
    return w;
}

std::string long_line(int n, char c) { return std::string(static_cast<std::size_t>(n), c); }

const run_case cases[] = {
    {"forward_one_letter", [] { return one_window("aaa\n", 1, 0); }, "a", "b", false, "c Space"},
    {"forward_overlapping_shrinking", [] { return one_window("aaaaaaa\nxaaay\naa\n", 1, 0); }, "aa", "a", false, "c"},
    {"forward_replacement_holds_the_pattern", [] { return one_window("ab ab\nab\n", 1, 0); }, "ab", "xaby", false,
     "c c q"},
    {"forward_replacement_ends_with_the_pattern_start", [] { return one_window("abbabb\nab\n", 1, 0); }, "ab", "xa",
     false, "c Space"},
    {"forward_comes_back_to_the_first", [] { return one_window("xa\n", 1, 0); }, "a", "ab", false, ""},
    {"forward_deleting", [] { return one_window("abcabc x abc\n\nabc\n", 2, 0); }, "abc", "", false, "c Space"},
    {"forward_case_folded", [] { return one_window("ab AB aB Ab\nAB\n", 1, 4); }, "Ab", "x", false, "c Space"},
    {"forward_through_a_long_file_scrolling", [] { return one_window(numbered_lines(300), 40, 3, 8); }, "line 1", "L1",
     false, "c Space"},
    {"forward_quit_at_the_wrap", [] { return one_window(numbered_lines(30), 10, 0); }, "line", "LINE", false, "q"},
    {"backward_growing", [] { return one_window(numbered_lines(30), 15, 0); }, "line", "LINE+", true, "c"},
    {"backward_overlapping_growing", [] { return one_window("aaaa aaaa\naaaa\n", 2, 2); }, "aa", "aaa", true, ""},
    {"backward_shrinking", [] { return one_window("abc abcabc\nabc\nxabc\n", 3, 1); }, "abc", "z", true, "c Space"},
    {"backward_through_a_long_file_scrolling", [] { return one_window(numbered_lines(300), 250, 0, 8); }, "ne 2",
     "NE_2", true, "c Space"},
    {"backward_stops_inside_the_first_replacement", [] { return one_window("a a a\n", 1, 5); }, "a", "ba", true, ""},
    {"several_windows_and_files",
     [] {
         file_info* a = add_file(numbered_lines(80), "a.txt");
         file_info* b = add_file(numbered_lines(20), "b.txt");
         window_info* w = add_window(a, 1, 6);
         window_info* w2 = add_window(a, 8, 14);
         window_info* w3 = add_window(b, 16, 22);
         place_cursor(w2, 60, 10, 2);
         place_cursor(w3, 5, 18, 0);
         a->markers[0] = marker{70, 3, 3, 0, 1};
         place_cursor(w, 40, 3, 0);
         return w;
     },
     "line 1", "L1", false, "c Space"},
    {"several_windows_backward",
     [] {
         file_info* a = add_file(numbered_lines(80), "a.txt");
         file_info* b = add_file("line x\n", "b.txt");
         window_info* w2 = add_window(a, 1, 6);
         window_info* w = add_window(a, 8, 14);
         add_window(b, 16, 22);
         place_cursor(w2, 20, 3, 0);
         place_cursor(w, 50, 12, 0);
         return w;
     },
     "ine", "INE++", true, "c"},
    {"cursor_sync_centres_the_other_windows",
     [] {
         modes.cursor_sync = true;
         file_info* a = add_file(numbered_lines(100), "a.txt");
         window_info* w = add_window(a, 1, 10);
         window_info* o = add_window(add_file(numbered_lines(50), "o.txt"), 12, 22);
         place_cursor(o, 20, 15, 0);
         place_cursor(w, 5, 10, 0);
         return w;
     },
     "line 5", "LINE 5", false, "c"},
    {"a_line_too_long_stops_the_replace", [] { return one_window("x" + long_line(250, 'a') + "\n" + "a\n", 1, 0); },
     "aa", "aaaa", false, "Space"},
    {"a_line_too_long_stops_it_backward", [] { return one_window("a\n" + long_line(250, 'a') + "x\n", 2, 250); }, "a",
     "bb", true, "Space"},
    {"a_full_pool_stops_the_replace",
     [] {
         window_info* w = one_window("xa a a a a\n", 1, 0);
         add_file(long_line(static_cast<int>(pool_free_bytes()) - 4, 'z'), "filler");
         return w;
     },
     "a", "aa", false, "Space"},
};

TEST_F(replace_runs, give_what_replacing_one_at_a_time_gives) {
    for (const run_case& c : cases) {
        SCOPED_TRACE(c.name);
        run_result one = run(c, false);
        run_result batched = run(c, true);
        EXPECT_EQ(batched.outcome.files, one.outcome.files);
        EXPECT_EQ(batched.outcome.windows, one.outcome.windows);
        EXPECT_EQ(batched.screens.size(), one.screens.size()) << "questions and warnings";
        // Bounded by both lists, since a differing count is reported above but does not stop the
        // test.
        for (std::size_t i = 0; i < batched.screens.size() && i < one.screens.size(); ++i)
            EXPECT_EQ(batched.screens[i], one.screens[i]) << "screen at key " << i;
        EXPECT_EQ(batched.outcome.screen, one.outcome.screen);
        std::string asked;
        for (const std::string& screen : one.screens)
            asked += "[" + rows_with(screen, "Warning") + rows_with(screen, "(C)ontinue") + "]";
        EXPECT_FALSE(one.ran_out) << "the answers ran out " << asked;
        EXPECT_FALSE(one.answers_left) << "answers were left " << asked;
        EXPECT_FALSE(batched.ran_out);
    }
}

TEST_F(replace_runs, agree_on_many_small_texts) {
    // Texts of a, b, blanks and line ends; patterns that overlap themselves
    // and replacements shorter, as long and longer, some holding the pattern.
    const char* patterns[] = {"a", "ab", "aa", "ba", "aba", "Ab"};
    const char* replacements[] = {"", "b", "ab", "aab", "bab", "xx", "abab"};
    unsigned seed = 7;
    // The fixed seed makes every execution try the same 400 cases. The result is 0 to n-1, taken
    // from the upper bits because the low bits of such a generator repeat quickly. From seed 7 the
    // first call makes 3429651764, whose upper half is 52332, so next(30) gives 12 and the first
    // text has 13 characters before its final line end.
    auto next = [&seed](unsigned n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int i = 0; i < 400; ++i) {
        std::string text;
        // An a is twice as likely as each other character, and 4 is the highest index drawn, so
        // the literal's closing zero never gets in.
        for (unsigned k = 0, n = 1 + next(30); k < n; ++k) text += "aab \n"[next(5)];
        // This makes lines at least 1, which next needs below, as it divides by its argument.
        text += '\n';
        const char* pattern = patterns[next(6)];
        const char* replacement = replacements[next(7)];
        const bool backward = next(2) == 1;
        long lines = 0;
        for (char ch : text) lines += ch == '\n';
        const long line = 1 + static_cast<long>(next(static_cast<unsigned>(lines)));
        const int col = static_cast<int>(next(8));
        // Here the script need not fit: it may run out or have keys left, as long as both ways
        // agree.
        const run_case c{"random", [&] { return one_window(text, line, col, 3); },
                         pattern,  replacement,
                         backward, "c c c q Space Space"};
        SCOPED_TRACE(::testing::Message() << "case " << i << ": \"" << text << "\" " << pattern << " -> " << replacement
                                          << (backward ? " backward" : " forward") << " from " << line << ":" << col);
        run_result one = run(c, false);
        run_result batched = run(c, true);
        ASSERT_EQ(batched.outcome, one.outcome);
        ASSERT_EQ(batched.screens, one.screens);
        ASSERT_EQ(batched.answers_left, one.answers_left);
        ASSERT_EQ(batched.ran_out, one.ran_out);
    }
}

}  // namespace
}  // namespace jex_test
