// The jex program run in-process: the start-up prompt, the first file, the
// help screen, interrupts, the fatal path and the command line's own options.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/jex_program.h"
#include "editor/keys/break_handling.h"
#include "editor/screen/help_screen.h"
#include "editor/support/editor_fixture.h"
#include "platform/terminal/program_exit.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::write_file;

class start_up_test : public editor_test {
protected:
    testing_support::temp_dir dir_{true};
    std::vector<std::string> args_;
    std::vector<char*> argv_;

    void SetUp() override {
        setenv("JEX_POOL_MB", "16", 1);
        editor_test::SetUp();
    }
    void TearDown() override {
        editor_test::TearDown();
        unsetenv("JEX_POOL_MB");
    }
    // A fresh editor and screen for another run in the same test.
    void fresh_run() {
        editor_test::TearDown();
        editor_test::SetUp();
    }
    // Runs jex with these arguments: its exit status, or -1 when it was still
    // waiting for a key when the script ran out.
    int run_jex(std::vector<std::string> args) {
        args_ = std::move(args);
        args_.insert(args_.begin(), "jex");
        argv_.clear();
        for (auto& a : args_) argv_.push_back(a.data());
        argv_.push_back(nullptr);
        try {
            return jex_main(static_cast<int>(args_.size()), argv_.data(), terminal_use::keep_backend);
        } catch (const plat::script_used_up&) {
            return -1;
        } catch (const plat::program_ended& e) {
            return e.status;
        }
    }
    // The characters and attributes of the whole screen.
    static std::string whole_screen() {
        std::string out;
        for (int row = 0; row < 25; ++row) {
            out += cells(row, 0, 80);
            for (int col = 0; col < 80; ++col) out += static_cast<char>(attr_at(row, col));
        }
        return out;
    }
    static void (*interrupt_handler())(int) {
        struct sigaction now;
        sigaction(SIGINT, nullptr, &now);
        return now.sa_handler;
    }
};

TEST_F(start_up_test, without_a_name_jex_asks_for_one_and_esc_ends_it) {
    auto before = interrupt_handler();
    EXPECT_EQ(run_jex({}), -1);
    EXPECT_EQ(cells(23, 0, 20), "File name to edit : ");
    EXPECT_EQ(attr_at(23, 0), state.text_colour);
    EXPECT_EQ(interrupt_handler(), before);  // put back even on this way out

    fresh_run();
    keys_.keys("Esc");
    EXPECT_EQ(run_jex({}), 0);
    EXPECT_EQ(interrupt_handler(), before);
    EXPECT_EQ(plat::screen().cursor_shape, state.insert_cursor);

    fresh_run();
    keys_.keys("Enter");  // an empty answer ends it as quietly
    EXPECT_EQ(run_jex({}), 0);
    EXPECT_TRUE(keys_.script_done());
}

TEST_F(start_up_test, a_name_typed_at_the_prompt_is_opened) {
    write_file("typed.txt", "typed text\n");
    keys_.type("typed.txt").keys("Enter");
    EXPECT_EQ(run_jex({}), -1);  // in the main loop
    EXPECT_EQ(cells(0, 0, 14), " 1a  typed.txt");
    EXPECT_EQ(cells(1, 0, 10), "typed text");
    EXPECT_EQ(cells(24, 1, 4), "F=1 ");
    EXPECT_EQ(plat::screen().cursor_row, 1);
    EXPECT_EQ(plat::screen().cursor_col, 0);

    fresh_run();
    keys_.paste("typed.txt\nnot this").keys("Enter");  // a paste is typed up to its line end
    EXPECT_EQ(run_jex({}), -1);
    EXPECT_EQ(cells(0, 0, 14), " 1a  typed.txt");
}

TEST_F(start_up_test, a_name_that_does_not_exist_opens_an_empty_window_and_quitting_ends) {
    EXPECT_EQ(run_jex({"new.txt"}), -1);
    EXPECT_EQ(cells(0, 0, 12), " 1a  new.txt");
    EXPECT_EQ(cells(0, 57, 5), " s=0 ");
    EXPECT_EQ(cells(1, 0, 33), modes.eof_line_text);
    EXPECT_EQ(plat::screen().cursor_shape, state.insert_cursor);

    fresh_run();
    keys_.keys("F3");
    EXPECT_EQ(run_jex({"new.txt"}), 0);
    EXPECT_FALSE(testing_support::file_exists("new.txt"));
    EXPECT_EQ(cells(0, 0, 80), padded_row(""));  // the screen is cleared at the end
    EXPECT_EQ(plat::screen().cursor_row, 0);
    EXPECT_EQ(plat::screen().cursor_col, 0);
}

TEST_F(start_up_test, help_shows_its_25_rows_and_brings_back_the_exact_screen) {
    write_file("a.txt", "one\ntwo\n");
    keys_.keys("Down F9");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    const std::string shown = whole_screen();
    const int row = plat::screen().cursor_row, col = plat::screen().cursor_col;

    fresh_run();
    keys_.keys("Down F9 F1");
    EXPECT_EQ(run_jex({"a.txt"}), -1);  // waiting on the help screen
    for (int r = 0; r < help_rows; ++r) EXPECT_EQ(cells(r, 0, 80), std::string(help_row_text(r), 80)) << "row " << r;
    EXPECT_EQ(cells(0, 0, 2), "\xD5\xCD");
    EXPECT_EQ(cells(1, 0, 25), "\xB3     Word Processing    ");
    EXPECT_NE(cells(23, 0, 80).find("   Ins - toggle insert  \xB3"), std::string::npos);
    EXPECT_EQ(cells(24, 79, 1), "\xBE");
    EXPECT_EQ(attr_at(12, 40), state.help_colour);
    EXPECT_TRUE(plat::cursor_hidden());

    fresh_run();
    keys_.keys("Down F9 F1 Alt-Q");  // the key that ends help is not a command
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(whole_screen(), shown);
    EXPECT_EQ(plat::screen().cursor_row, row);
    EXPECT_EQ(plat::screen().cursor_col, col);
    EXPECT_EQ(state.window_count, 2);
}

TEST_F(start_up_test, the_screen_is_as_high_as_the_terminal) {
    write_file("a.txt", "one\ntwo\n");
    struct height_case {
        int terminal_rows;
        int status_row;
    } cases[] = {{24, 23}, {40, 39}, {25, 24}, {8, 11}};
    for (const height_case& c : cases) {
        SCOPED_TRACE(c.terminal_rows);
        fresh_run();
        keys_.start_size(c.terminal_rows);
        EXPECT_EQ(run_jex({"a.txt"}), -1);
        EXPECT_EQ(plat::screen_row_count(), c.status_row + 1);
        EXPECT_EQ(state.status_row, c.status_row);
        EXPECT_EQ(state.message_row, c.status_row - 1);
        EXPECT_EQ(cells(c.status_row, 0, 16), " F=1  W=1   mem=");
        EXPECT_EQ(attr_at(c.status_row, 0), state.status_colour);
        EXPECT_EQ(cells(0, 0, 10), " 1a  a.txt");
        EXPECT_EQ(state.current_window->bottom_row, c.status_row - 1);
        EXPECT_EQ(state.current_window->page_lines, c.status_row - 2);
        EXPECT_EQ(cells(3, 0, 33), modes.eof_line_text);
        EXPECT_EQ(cells(c.status_row - 1, 0, 80), padded_row(""));
    }
    keys_.start_size(25);
}

// The chart's frame is whole at any height: a short screen shows its upper
// rows and the bottom border on the last row, a tall one is blank below it.
void expect_help_frame(int rows) {
    int chart = rows < help_rows ? rows - 1 : help_rows - 1;
    for (int r = 0; r < chart; ++r) EXPECT_EQ(cells(r, 0, 80), std::string(help_row_text(r), 80)) << "row " << r;
    EXPECT_EQ(cells(chart, 0, 80), std::string(help_row_text(help_rows - 1), 80)) << "row " << chart;
    for (int r = chart + 1; r < rows; ++r) EXPECT_EQ(cells(r, 0, 80), padded_row("")) << "row " << r;
}

TEST_F(start_up_test, help_shows_its_whole_frame_at_any_height_and_follows_a_resize) {
    write_file("a.txt", "one\ntwo\n");
    for (int rows : {24, 12, 40}) {
        SCOPED_TRACE(rows);
        fresh_run();
        keys_.start_size(rows).keys("F1");
        EXPECT_EQ(run_jex({"a.txt"}), -1);
        expect_help_frame(rows);
    }

    // Opened at 24 rows and grown to 40, or shrunk to 12: the frame at once,
    // and a key shows the text at the new size.
    for (int rows : {40, 12}) {
        SCOPED_TRACE(rows);
        fresh_run();
        keys_.start_size(24).keys("F1").resize(rows);
        EXPECT_EQ(run_jex({"a.txt"}), -1);
        expect_help_frame(rows);
        fresh_run();
        keys_.start_size(24).keys("F1").resize(rows).type("x");
        EXPECT_EQ(run_jex({"a.txt"}), -1);
        EXPECT_EQ(state.status_row, rows - 1);
        EXPECT_EQ(cells(rows - 1, 0, 5), " F=1 ");
        EXPECT_EQ(cells(0, 0, 10), " 1a  a.txt");
        EXPECT_EQ(cells(1, 0, 4), "one ");  // the key closed the help and typed nothing
        EXPECT_EQ(cells(rows - 2, 0, 80), padded_row(""));
    }
    keys_.start_size(25);
}

// A prompt, a warning or a question waiting for its key when the terminal
// is resized: the text is tiled and drawn at the new size at once, and what
// waits comes back on its window's new last row, the answer so far kept.
TEST_F(start_up_test, a_resize_at_a_prompt_a_warning_or_a_question_moves_it_at_once) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\n";
    write_file("a.txt", text);

    keys_.start_size(40).keys("Shift-F5").type("line 3").resize(24);
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(22, 0, 80), padded_row("String to find: line 3"));
    EXPECT_EQ(cells(23, 0, 5), " F=1 ");
    EXPECT_EQ(cells(21, 0, 80), padded_row("line 21"));
    EXPECT_EQ(plat::screen().cursor_row, 22);
    EXPECT_EQ(plat::screen().cursor_col, 22);

    fresh_run();
    keys_.start_size(40).keys("Shift-F5").type("line 3").resize(24).type("3").keys("Enter");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(state.find_pattern, "line 33");
    EXPECT_EQ(state.current_window->line_number, 33);
    EXPECT_EQ(cells(23, 0, 5), " F=1 ");

    // The start-up prompt, with no window yet, on the new message row.
    fresh_run();
    keys_.start_size(25).type("a.t").resize(30).type("xt").keys("Enter");
    EXPECT_EQ(run_jex({}), -1);
    EXPECT_EQ(cells(0, 0, 10), " 1a  a.txt");
    fresh_run();
    keys_.start_size(25).type("a.t").resize(30);
    EXPECT_EQ(run_jex({}), -1);
    EXPECT_EQ(cells(28, 0, 80), padded_row("File name to edit : a.t"));
    EXPECT_EQ(cells(23, 0, 80), padded_row(""));

    // A warning on row 38 moves to row 10 of a 12-row screen, and its key
    // brings back the text under it.
    fresh_run();
    keys_.start_size(40).keys("F5").resize(12);
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(10, 0, 80), padded_row("Warning: find pattern not defined: press a key"));
    EXPECT_EQ(cells(11, 0, 5), " F=1 ");
    fresh_run();
    keys_.start_size(40).keys("F5").resize(12).type("x");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(10, 0, 80), padded_row("line 10"));
    EXPECT_EQ(state.current_window->file->modified, 0);  // the key went to the warning

    // A question: shown again at its new row; answered, its row shows the
    // text again.
    fresh_run();
    keys_.start_size(25).type("x").keys("F3").resize(30);
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(28, 0, 80), padded_row("Abandon changes? (y/n): "));
    EXPECT_EQ(cells(23, 0, 80), padded_row("line 23"));
    fresh_run();
    keys_.start_size(25).type("x").keys("F3").resize(30).type("n");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(28, 0, 80), padded_row("line 28"));
    EXPECT_EQ(cells(1, 0, 80), padded_row("xline 1"));

    // Replace: the options on the window's new last row, the confirmation
    // above the found string wherever the window now shows it.
    fresh_run();
    keys_.start_size(25).keys("Shift-F7").type("line 40").keys("Enter").type("found").keys("Enter").resize(30);
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(28, 0, 80), padded_row("Options  (P)rompt before replace   (N)o prompt:"));
    fresh_run();
    keys_.start_size(25).keys("Shift-F7").type("line 40").keys("Enter").type("found").keys("Enter").type("p");
    keys_.resize(40);
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(39, 1, 8), "F=1  W=1");
    int found = -1;
    for (int r = 1; r < 39; ++r)
        if (cells(r, 0, 8) == "line 40 ") found = r;
    ASSERT_GT(found, 1);
    EXPECT_EQ(plat::screen().cursor_row, found);
    EXPECT_EQ(cells(found - 1, 27, 25), "(R)eplace  (S)kip  (E)xit");
    // Answered, the copy of the window the replace worked on fits it.
    fresh_run();
    keys_.start_size(40).keys("Shift-F7").type("line 45").keys("Enter").type("found").keys("Enter").type("p");
    keys_.resize(12).type("r");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(cells(10, 0, 80), padded_row("Warning: string not found: press a key"));
    fresh_run();
    keys_.start_size(40).keys("Shift-F7").type("line 45").keys("Enter").type("found").keys("Enter").type("p");
    keys_.resize(12).type("rx");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    const window_info* w = state.current_window;
    EXPECT_EQ(w->line_number, 45);
    EXPECT_GE(w->cursor_row, w->top_row);
    EXPECT_LE(w->cursor_row, w->bottom_row);
    EXPECT_EQ(cells(w->cursor_row, 0, 6), "found ");
    keys_.start_size(25);
}

TEST_F(start_up_test, a_resize_retiles_the_windows_and_redraws_at_once) {
    std::string text;
    for (int i = 1; i <= 60; ++i) text += "line " + std::to_string(i) + "\n";
    write_file("a.txt", text);
    // Split with the cursor on row 10, then down to row 20 in the lower window.
    keys_.keys("Down Down Down Down Down Down Down Down Down F9");
    for (int i = 0; i < 8; ++i) keys_.keys("Down");
    keys_.resize(40);
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(state.status_row, 39);
    EXPECT_EQ(cells(39, 0, 16), " F=1  W=2   mem=");
    // The text rows 10 and 12 grow to 16 and 21 (the current window takes
    // what rounding leaves); the cursor keeps its distance from the top.
    const window_info* lower = state.current_window;
    EXPECT_EQ(lower->top_row, 18);
    EXPECT_EQ(lower->bottom_row, 38);
    EXPECT_EQ(lower->cursor_row, 29);
    EXPECT_EQ(lower->line_number, 18);
    EXPECT_EQ(cells(17, 0, 10), " 1b  a.txt");
    EXPECT_EQ(cells(18, 0, 7), "line 7 ");
    EXPECT_EQ(cells(29, 0, 7), "line 18");
    EXPECT_EQ(cells(38, 0, 7), "line 27");
    EXPECT_EQ(cells(16, 0, 7), "line 16");
    EXPECT_EQ(plat::screen().cursor_row, 29);

    // Down to the smallest screen, and a paste on the way back.
    fresh_run();
    keys_.start_size(25).keys("Down Down Down Down Down Down Down Down Down F9");
    for (int i = 0; i < 8; ++i) keys_.keys("Down");
    keys_.resize(9).resize(30).paste("pasted\n");
    EXPECT_EQ(run_jex({"a.txt"}), -1);
    EXPECT_EQ(state.status_row, 29);
    EXPECT_EQ(cells(29, 1, 8), "F=1  W=2");
    EXPECT_EQ(state.current_window->line_number, 19);
    EXPECT_EQ(state.current_window->file->line_count, 61);
    EXPECT_EQ(state.current_window->top_row, 14);
    EXPECT_EQ(state.current_window->cursor_row, 19);
    EXPECT_EQ(cells(18, 0, 7), "pasted ");
    EXPECT_EQ(cells(19, 0, 7), "line 18");
    keys_.start_size(25);
}

TEST_F(start_up_test, ctrl_c_and_interrupts_do_not_end_the_editor) {
    write_file("a.txt", "text\n");
    keys_.keys("Ctrl-C").key(bios(0x0000));  // Ctrl-Break puts a zero key in the BIOS queue
    EXPECT_EQ(run_jex({"a.txt"}), -1);       // still running when the keys ran out

    auto before = interrupt_handler();
    save_break_handling();
    install_ignore_break();
    EXPECT_EQ(interrupt_handler(), &ignore_break);
    raise(SIGINT);  // caught and ignored
    restore_break_handling();
    EXPECT_EQ(interrupt_handler(), before);
}

TEST_F(start_up_test, a_first_file_cut_short_ends_the_program_without_touching_it) {
    std::string big(3 << 20, 'x');
    for (std::size_t i = 99; i < big.size(); i += 100) big[i] = '\n';
    write_file("big.txt", big);
    setenv("JEX_POOL_MB", "1", 1);
    keys_.keys("Enter");  // the "too big" warning
    EXPECT_EQ(run_jex({"big.txt"}), 0);
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(read_file("big.txt"), big);
}

TEST_F(start_up_test, help_and_version_are_printed_for_a_lone_option) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_jex({"--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "jex " JEX_VERSION_TEXT "\n");
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_jex({"--help"}), 0);
    std::string usage = testing::internal::GetCapturedStdout();
    EXPECT_EQ(usage.rfind("Usage: jex [FILE]...\n", 0), 0u) << usage;

    // With other arguments it is a file name like any other.
    EXPECT_EQ(run_jex({"--help", "x"}), -1);
    EXPECT_EQ(cells(0, 5, 6), "--help");
}

TEST_F(start_up_test, a_pool_that_cannot_be_had_is_fatal_and_puts_everything_back) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's own memory needs room in the address space";
#endif
    // In a child whose address space has no room for a pool.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        reset_editor_state();  // the test's own pool is given back first
        std::ifstream status("/proc/self/status");
        long vm_kb = 0;
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0) vm_kb = std::atol(line.c_str() + 7);
        struct rlimit limit;
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(vm_kb + 512) * 1024;
        setrlimit(RLIMIT_AS, &limit);
        auto before = interrupt_handler();
        int status_code = run_jex({"a.txt"});
        bool ok = status_code == 1 && cells(23, 0, 29) == "Fatal error: out of memory???" &&
                  interrupt_handler() == before && state.pool_end == nullptr;
        _exit(ok ? 0 : 10 + (status_code & 0xF));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace jex_test
