// The replace commands from their keys: the prompts and their defaults, the
// options, confirm and wrap questions, the ways a replace ends, and the two
// refusals (no room in the pool, a line that would grow too long).
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "replace_support.h"

namespace jex_test {
namespace {

using namespace jex;

class replace_test : public editor_test {
protected:
    // The recording script is installed after the base has set up the editor, so that it is the
    // one in use when the test starts.
    void SetUp() override {
        editor_test::SetUp();
        plat::set_backend(&keys);
    }
    // Shift-F7 (or Shift-F8), the string, the replacement, the option key,
    // then `answers`; the main loop runs until the keys are used up.
    void replace(const char* command, const char* pattern, const char* replacement, const char* option,
                 const char* answers = "") {
        keys.keys(command);
        keys.keys("Alt-D").type(pattern).keys("Enter");  // Alt-D erases an offered default
        keys.keys("Alt-D").type(replacement).keys("Enter");
        keys.keys(option);
        keys.keys(answers);
        main_loop_turn();
    }
    // The rows holding `text` on the screens shown when keys were taken.
    std::string asked(const std::string& text) {
        // Each screen that holds the text adds one pair of brackets, so the result tells how often
        // it was showing when a key was taken, and in what order.
        std::string out;
        for (const std::string& s : keys.screens) {
            std::string rows = rows_with(s, text);
            if (!rows.empty()) out += "[" + rows + "]";
        }
        return out;
    }
    recording_keys keys;
};

// The search starts after the cursor, so the a's in columns 1 and 2 go first; c then lets the one
// in column 0 be replaced, and Space ends the warning that nothing is left.
TEST_F(replace_test, without_prompting_the_wrap_question_comes_and_the_replace_ends_not_found) {
    window_info* w = open_text("aaa\n");
    redraw_screen(w);
    replace("Shift-F7", "a", "b", "n", "c Space");
    EXPECT_EQ(file_text(w->file), "bbb\n");
    EXPECT_EQ(asked("wrapped"), "[Search has wrapped.  (C)ontinue or (Q)uit replacing?]");
    EXPECT_EQ(asked("Warning"), "[Warning: string not found: press a key]");
    EXPECT_EQ(place_of(w), (cursor_place{1, 1, 0, 0, 0}));
    EXPECT_EQ(w->file->modified, 1);
    EXPECT_EQ(state.find_pattern, "a") << "repeat find looks for the replaced string";
    EXPECT_EQ(cells(1, 0, 3), "bbb");
    EXPECT_TRUE(records_consistent());
}

TEST_F(replace_test, a_replacement_that_begins_with_the_string_ends_back_at_the_first) {
    window_info* w = open_text("xa\n");
    replace("Shift-F7", "a", "ab", "n");
    EXPECT_EQ(file_text(w->file), "xab\n");
    EXPECT_EQ(asked("wrapped"), "");
    EXPECT_EQ(asked("Warning"), "");
    // Column 1, where the a was, plus the one character of growth.
    EXPECT_EQ(w->text_col, 2) << "the cursor moved past the growth";
}

TEST_F(replace_test, the_prompts_offer_the_last_answers_and_esc_at_the_options_undefines_the_pattern) {
    window_info* w = open_text("one two one\n");
    replace("Shift-F7", "one", "1", "Esc");
    EXPECT_EQ(asked("Options"), "[Options  (P)rompt before replace   (N)o prompt:]");
    EXPECT_EQ(file_text(w->file), "one two one\n");
    EXPECT_EQ(state.pattern_undefined, -1);
    keys.screens.clear();
    keys.keys("F5");
    main_loop_turn();
    EXPECT_EQ(cells(w->bottom_row, 0, 46), "Warning: find pattern not defined: press a key");

    // Esc left the pattern undefined for repeat find, but both strings are still offered as
    // defaults: Enter accepts the first, and the next prompt shows 1.
    keys.keys("Shift-F8");
    main_loop_turn();
    EXPECT_EQ(cells(w->bottom_row, 0, 20), "String to find: one ");
    keys.keys("Shift-F8 Enter");
    main_loop_turn();
    EXPECT_EQ(cells(w->bottom_row, 0, 20), "Replacement:    1   ");
}

TEST_F(replace_test, the_confirm_question_replaces_skips_and_exits) {
    window_info* w = open_text("a1 a2 a3 a4\n");
    // r takes a2, s leaves a3, r takes a4, c passes the wrap and e leaves a1 alone.
    replace("Shift-F7", "a", "A", "p", "r s r c e");
    EXPECT_EQ(file_text(w->file), "a1 A2 a3 A4\n");
    EXPECT_EQ(state.replace_mode, 1);
    // On the header row, whose line:column field shows where each one is.
    const std::string question = "                           (R)eplace  (S)kip  (E)xit";
    // The field counts columns from 1, so a2 in column 3 shows as 1:4. It is right-aligned, which
    // is why 1:10 has one blank fewer before it.
    EXPECT_EQ(asked("(R)eplace"), "[" + question + "                         1:4][" + question +
                                      "                         1:7][" + question + "                        1:10][" +
                                      question + "                         1:1]");
    EXPECT_EQ(asked("wrapped"), "[Search has wrapped.  (C)ontinue or (Q)uit replacing?]");
    EXPECT_EQ(w->text_col, 0) << "on the first a, where Exit stopped";
}

TEST_F(replace_test, the_confirm_question_on_the_top_row_covers_the_header_for_a_moment) {
    window_info* w = open_text("ab\n");
    redraw_screen(w);
    const std::string header = cells(0, 0, 80);
    // Enter at the options asks before each replace, just as p does.
    replace("Shift-F7", "b", "c", "Enter", "r");
    EXPECT_EQ(rows_with(keys.screens.back(), "(R)eplace").substr(0, 5), " 1a  ");
    EXPECT_NE(keys.screens.back().substr(0, 80), header);
    // The comparison stops at 60 columns because the line:column field at the right end follows
    // the cursor.
    EXPECT_EQ(cells(0, 0, 60), header.substr(0, 60));
    EXPECT_EQ(file_text(w->file), "ac\n");
}

TEST_F(replace_test, backward_replaces_towards_the_start_then_wraps) {
    window_info* w = open_text("ab ab\nab\n");
    place_cursor(w, 1, 1, 4);
    replace("Shift-F8", "ab", "xyz", "N", "c Space");
    EXPECT_EQ(file_text(w->file), "xyz xyz\nxyz\n");
    EXPECT_EQ(asked("wrapped"), "[Search has wrapped.  (C)ontinue or (Q)uit replacing?]");
    EXPECT_EQ(asked("Warning"), "[Warning: string not found: press a key]");
    EXPECT_EQ(place_of(w), (cursor_place{2, 2, 0, 0, 0}));
    EXPECT_TRUE(records_consistent());
}

// A deletion moves an adjoining occurrence under the cursor, where a search starting one further
// on would pass it over. The answers show the order: xaa needs no c, as both a's lie after the
// cursor, while aaa keeps the one in column 0 for after the wrap. In the last case s leaves column
// 1, r deletes column 2 and s leaves the a that moved there; the search then comes back to the
// first a and ends with no question or warning.
TEST_F(replace_test, deleting_forward_removes_occurrences_next_to_each_other_too) {
    struct deletion_case {
        const char* text;
        int col;
        const char* pattern;
        const char* option_and_answers;
        const char* left;
        const char* warning;
    };
    const deletion_case cases[] = {
        {"xaa\n", 0, "a", "n Space", "x\n", "[Warning: string not found: press a key]"},
        {"aaa\n", 0, "a", "n c Space", "\n", "[Warning: string not found: press a key]"},
        {",,a,,\nb,,\n", 0, ",", "n c Space", "a\nb\n", "[Warning: string not found: press a key]"},
        {"abab ab\n", 5, "ab", "n c Space", " \n", "[Warning: string not found: press a key]"},
        {"xaa\n", 0, "a", "p r r Space", "x\n", "[Warning: string not found: press a key]"},
        {"xaaa\n", 0, "a", "p s r s", "xaa\n", ""},
    };
    for (const deletion_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text << " from column " << c.col << ": " << c.option_and_answers);
        TearDown();
        SetUp();
        // keys belongs to the fixture object and SetUp does not renew it, so the pictures of the
        // case before are dropped here.
        keys.screens.clear();
        window_info* w = open_text(c.text);
        place_cursor(w, 1, 1, c.col);
        replace("Shift-F7", c.pattern, "", c.option_and_answers);
        EXPECT_EQ(file_text(w->file), c.left);
        EXPECT_EQ(asked("Warning"), c.warning);
        EXPECT_TRUE(keys.script_done()) << "every answer was asked for";
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(replace_test, a_line_that_would_grow_too_long_stops_the_replace) {
    window_info* w = open_text(std::string(249, 'x') + "a a\na\n");
    replace("Shift-F7", "a", "aaa", "n", "Space");
    // 252 characters: the first a makes 254, the second would make 256.
    EXPECT_EQ(file_text(w->file), std::string(249, 'x') + "aaa a\na\n");
    EXPECT_EQ(asked("Warning"), "[Warning: Error: line would be too long.: press a key]");
    EXPECT_EQ(w->text_col, 253) << "on the a left alone";
}

// The cursor cannot stand past column 254, so a match there is left alone:
// replacing it would hold the cursor at 254 and find it again for ever
// (with the case ignored, "A" matches "a" again).
TEST_F(replace_test, matches_past_the_last_cursor_column_are_left_alone_and_the_replace_ends) {
    const std::string tail = std::string(298, 'x') + "a\n";
    struct case_t {
        const char* name;
        const char* command;
        const char* option;
        const char* answers;
        const char* wrapped;
    } cases[] = {
        {"forward_without_prompting", "Shift-F7", "n", "Space", ""},
        {"forward_prompting", "Shift-F7", "p", "r Space", ""},
        {"backward_without_prompting", "Shift-F8", "n", "c Space",
         "[Search has wrapped.  (C)ontinue or (Q)uit replacing?]"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editor_state();
        TearDown();
        SetUp();
        keys.screens.clear();
        window_info* w = open_text("xa" + tail);
        redraw_screen(w);
        replace(c.command, "a", "A", c.option, c.answers);
        EXPECT_EQ(file_text(w->file), "xA" + tail);
        EXPECT_EQ(asked("wrapped"), c.wrapped);
        EXPECT_EQ(asked("Warning"), "[Warning: matches past column 255 were left alone: press a key]");
        EXPECT_TRUE(keys.script_done());
        EXPECT_EQ(w->text_col, 1);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(replace_test, a_replacement_without_room_is_refused_and_those_before_stay) {
    window_info* w = open_text("xa a a\n");
    // Added once the text is in, so that 2 bytes stay free: the filler takes one more than its
    // characters. Two a's grow by a byte each, and the third finds none left.
    add_file(std::string(static_cast<std::size_t>(pool_free_bytes()) - 3, 'z'), "filler");
    replace("Shift-F7", "a", "aa", "n", "Space");
    EXPECT_EQ(file_text(w->file), "xaa aa a\n");
    EXPECT_EQ(pool_free_bytes(), 0);
    EXPECT_EQ(asked("Warning"), "[Warning: no room in the text pool for the replacement: press a key]");
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
