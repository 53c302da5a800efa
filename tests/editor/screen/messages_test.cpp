// Messages, warnings, the fatal error, questions and the answer line editor.
#include "editor/screen/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/screen/get_string.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/support/editor_fixture.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// Runs the message, question and prompt functions against a simulated screen and scripted keys,
// then reads back cells, colours, the cursor and the editor state. When a call wants a key and the
// script is empty, plat::script_used_up is thrown; several tests use that to look at the screen
// while a call is still waiting. When the script holds enough keys, the call returns and its
// result is compared. Keys must therefore be queued before the call that reads them.
class messages_test : public editor_test {};

TEST_F(messages_test, a_warning_covers_its_row_only_until_a_key_is_pressed) {
    file_info* f = add_file("top line 1\ntop line 2\ntop line 3\n");
    window_info* upper = add_window(f, 1, 3);
    window_info* lower = add_window(f, 5, 10);
    redraw_window(upper);
    redraw_window(lower);
    const std::string before = cells(3, 0, 80);

    // With no key queued, the exception arrives while the warning is still up, so the checks below
    // see the row as it looks during the wait.
    EXPECT_THROW(show_error(error_warning, upper->bottom_row, "cannot combine lines"), plat::script_used_up);
    EXPECT_EQ(cells(3, 0, 80), padded_row("Warning: cannot combine lines: press a key"));
    EXPECT_EQ(attr_at(3, 0), state.prompt_colour);
    EXPECT_EQ(attr_at(3, 79), state.prompt_colour);
    EXPECT_EQ(cells(5, 0, 10), "top line 1");  // the other window is untouched
    EXPECT_EQ(plat::screen().cursor_row, 3);
    // The text takes 9 + 20 + 13 = 42 columns, 0 to 41, so the cursor waits just behind it.
    EXPECT_EQ(plat::screen().cursor_col, 42);

    // The interrupted call left its warning on the row. Without this redraw the second call would
    // start on a row that no longer shows the text.
    redraw_window(upper);
    keys_.type("q");
    show_error(error_warning, upper->bottom_row, "cannot combine lines");
    EXPECT_EQ(cells(3, 0, 80), before);
    // The q that ends the warning is used up by it and does not stay behind as input for the
    // editor.
    EXPECT_TRUE(keys_.script_done());
}

TEST_F(messages_test, a_warning_clears_the_search_indicator) {
    draw_status_line();
    show_search_indicator(indicator_wrapped, state.status_colour);
    state.indicator_shown = true;
    keys_.type(" ");
    show_error(error_warning, 10, "x");
    EXPECT_FALSE(state.indicator_shown);
    EXPECT_EQ(cells(24, 67, 10), std::string(10, ' '));
}

TEST_F(messages_test, a_long_message_stops_at_the_last_column) {
    std::string name(200, 'L');
    std::string message;
    compose_message(message, "cannot write to '", name, "'");
    // 17 characters before the name, 200 of the name and the closing quote make 218. Cutting is
    // left to the drawing.
    EXPECT_EQ(message.size(), 218u);  // nothing of the name is lost
    EXPECT_THROW(show_error(error_warning, 12, message), plat::script_used_up);
    // 26 characters come before the name, so 54 of its letters fit in the 80 columns. The rest is
    // dropped, not wrapped, which is why row 13 must stay blank.
    EXPECT_EQ(cells(12, 0, 80), ("Warning: cannot write to '" + name).substr(0, 80));
    EXPECT_EQ(cells(13, 0, 10), std::string(10, ' '));
}

TEST_F(messages_test, the_fatal_error_ends_the_program_leaving_its_message) {
    // Here the end of the program arrives as an exception carrying the exit status, so the state
    // left behind can still be checked after the catch.
    try {
        show_error(error_fatal, 23, "out of memory???");
        FAIL() << "a fatal error does not return";
    } catch (const plat::program_ended& e) {
        EXPECT_EQ(e.status, 1);
    }
    EXPECT_EQ(cells(23, 0, 30), padded_row("Fatal error: out of memory???").substr(0, 30));
    EXPECT_EQ(state.pool_start, nullptr);  // exit_editor released the pool
    EXPECT_EQ(plat::screen().cursor_shape, state.insert_cursor);
}

TEST_F(messages_test, questions_wait_for_their_own_keys) {
    // Keys that are no answer are skipped: x, 1 and the space are passed over and Y answers. A
    // call stops reading at its answer, so a key left over would go to the next question.
    keys_.type("x1 Y");
    EXPECT_EQ(ask_yes_no(), answer_yes);
    keys_.type("on");
    EXPECT_EQ(ask_yes_no(), answer_no);
    keys_.keys("Enter Ctrl-LeftBracket");
    EXPECT_EQ(ask_yes_no(), answer_cancel);
    // The y that would answer the other question means nothing here; A decides.
    keys_.type("yA");
    EXPECT_EQ(ask_overwrite_append(), answer_append);
    keys_.type("O");
    EXPECT_EQ(ask_overwrite_append(), answer_overwrite);
    keys_.keys("n Esc");
    EXPECT_EQ(ask_overwrite_append(), answer_escape);
    EXPECT_TRUE(keys_.script_done());
}

// The label takes eight columns, so the answer starts at column 8, and the column numbers in these
// tests rest on that. The result is 0 for an accepted answer and -1 for a cancelled one.
class get_string_test : public editor_test {
protected:
    // Runs the prompt on row 20 and returns its result; `answer` in and out.
    int ask(std::string& answer) { return get_string("Prompt: ", 20, answer, state.prompt_colour); }
};

TEST_F(get_string_test, a_typed_letter_replaces_the_default_and_movement_keeps_it) {
    std::string answer = "default";
    keys_.type("new").keys("Enter");
    EXPECT_EQ(ask(answer), 0);
    EXPECT_EQ(answer, "new");

    answer = "default";
    // Any movement first turns the default into text to edit: D overwrites the d at the start, and
    // s is added at the end.
    keys_.keys("Right Home").type("D").keys("End").type("s").keys("Enter");
    EXPECT_EQ(ask(answer), 0);
    EXPECT_EQ(answer, "Defaults");  // typing overwrites, at the end it appends
}

TEST_F(get_string_test, a_mouse_click_does_nothing_and_the_next_letter_still_replaces_the_default) {
    std::string answer = "default";
    keys_.mouse(plat::mouse_left, 5, 5).mouse(0, 5, 5).wheel(1, 5, 5).type("new").keys("Enter");
    EXPECT_EQ(ask(answer), 0);
    EXPECT_EQ(answer, "new");
}

TEST_F(get_string_test, editing_keys) {
    struct case_t {
        const char* keys;
        const char* typed_after;
        const char* result;
    } cases[] = {
        {"Home Backspace", "", "abcdef"},  // nothing left of the answer's start
        {"Backspace Backspace", "", "abcd"},
        {"Home Del Del", "", "cdef"},
        {"End Del", "", "abcdef"},
        {"Left Left Backspace", "", "abcef"},
        {"Home Right Right", "XY", "abXYef"},
        {"Alt-D", "z", "z"},
        {"Ctrl-Y", "", ""},
        {"Ctrl-H", "", "abcde"},
        {"Ctrl-S Ctrl-S Ctrl-D Ctrl-G", "", "abcde"},
    };
    // The cursor starts behind the last letter. For example, two Lefts take it from 6 to 4, and
    // Backspace then removes the d at index 3, giving "abcef".
    for (const case_t& c : cases) {
        std::string answer = "abcdef";
        keys_.keys(c.keys).type(c.typed_after).keys("Ctrl-Enter");
        EXPECT_EQ(ask(answer), 0) << c.keys;
        EXPECT_EQ(answer, c.result) << c.keys;
    }
}

// The row is filled first because cancelling must bring back what the prompt covered, not just
// blank it.
TEST_F(get_string_test, esc_leaves_the_answer_and_the_row_as_they_were) {
    write_row(20, "the text below the prompt");
    std::string answer = "kept";
    keys_.type("changed").keys("Esc");
    EXPECT_EQ(ask(answer), -1);
    EXPECT_EQ(answer, "kept");
    EXPECT_EQ(cells(20, 0, 25), "the text below the prompt");
    keys_.type("x").keys("Ctrl-LeftBracket");
    EXPECT_EQ(ask(answer), -1);
    EXPECT_EQ(answer, "kept");
}

TEST_F(get_string_test, the_prompt_shows_the_default_and_the_rest_of_the_row_in_text_colour) {
    std::string answer = "old.txt";
    EXPECT_THROW(ask(answer), plat::script_used_up);
    EXPECT_EQ(cells(20, 0, 16), "Prompt: old.txt ");
    EXPECT_EQ(attr_at(20, 0), state.prompt_colour);
    EXPECT_EQ(attr_at(20, 14), state.prompt_colour);
    // Label and default take 8 + 7 = 15 columns, 0 to 14, so column 15 is the first one in text
    // colour and also holds the cursor.
    EXPECT_EQ(attr_at(20, 15), state.text_colour);
    EXPECT_EQ(plat::screen().cursor_col, 15);
}

TEST_F(get_string_test, typing_stops_before_the_last_column) {
    std::string answer;
    keys_.type(std::string(100, 'w')).keys("Enter");
    EXPECT_EQ(ask(answer), 0);
    // The answer may fill columns 8 to 78, which is 71 characters; the other 29 typed are dropped
    // and column 79 stays free.
    EXPECT_EQ(answer, std::string(79 - 8, 'w'));
}

TEST_F(get_string_test, a_default_longer_than_the_row_is_accepted_whole) {
    // 1 + 150 + 9 = 160 characters, more than the row can show. The limit on typing must not
    // shorten a default accepted unedited.
    std::string answer = "/" + std::string(150, 'p') + "/name.txt";
    std::string original = answer;
    keys_.keys("Enter");
    EXPECT_EQ(ask(answer), 0);
    EXPECT_EQ(answer, original);
}

TEST_F(get_string_test, ctrl_f5_switches_the_search_case_without_leaving_the_prompt) {
    draw_status_line();
    EXPECT_EQ(cells(24, 32, 6), "Ignore");
    std::string answer;
    keys_.keys("Ctrl-F5");
    // The script ends after the switch, so the exception shows that the prompt was still waiting
    // for an answer.
    EXPECT_THROW(ask(answer), plat::script_used_up);
    EXPECT_EQ(state.search_case, match_case);
    EXPECT_EQ(cells(24, 32, 6), "Match ");
    EXPECT_EQ(cells(20, 0, 8), "Prompt: ");
    keys_.keys("Ctrl-F5 Enter");
    EXPECT_EQ(ask(answer), 0);
    EXPECT_EQ(state.search_case, ignore_case);
}

}  // namespace
}  // namespace jex_test
