// A termination signal that arrives while a long command works: the command
// stops after a whole step, the text is whole, and the program ends there
// (its rescue writes NAME.save) instead of finishing the work first. A save
// that was under way is abandoned, the file on disk as it was; a load stops.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/io/termination_save.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/termination.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::read_file;
using testing_support::write_file;

class long_work_signals : public editor_test {
protected:
    long_work_signals() : editor_test(8 << 20) {}
    void SetUp() override {
        editor_test::SetUp();
        plat::set_termination_routine(end_on_signal);
    }
    void TearDown() override {
        plat::set_termination_routine(nullptr);
        editor_test::TearDown();
    }

    window_info* open_on_disk(const std::string& text) {
        write_file("work.txt", text);
        if (load_file("work.txt") == -1 || open_window() == -1) return nullptr;
        redraw_screen(state.current_window);
        return state.current_window;
    }
    // Runs the keys; the status the program ended with (0: it did not end).
    int run() {
        try {
            main_loop_turn();
        } catch (const plat::program_ended& e) {
            return e.status;
        }
        return 0;
    }

    testing_support::temp_dir dir_{true};
};

std::string many_lines(const std::string& line, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += line;
    return text;
}

TEST_F(long_work_signals, a_replace_without_prompting_stops_and_the_rescue_holds_the_text_so_far) {
    ASSERT_TRUE(open_on_disk(many_lines("one a two a\n", 5000)));
    // The signal comes as the last answer is given: nothing more is replaced.
    keys_.type("X").keys("Shift-F7").type("a").keys("Enter").type("b").keys("Enter").signal(SIGTERM).type("n");
    EXPECT_EQ(run(), 128 + SIGTERM);
    const std::string saved = read_file("work.txt.save");
    EXPECT_LE(std::count(saved.begin(), saved.end(), 'b'), 1) << "the replace went on";
    EXPECT_EQ(saved.size(), 1 + 5000u * 12);  // a LF file is rescued with LF
    EXPECT_EQ(read_file("work.txt"), many_lines("one a two a\n", 5000));
}

TEST_F(long_work_signals, formatting_stops_after_a_whole_line) {
    window_info* w = open_on_disk(many_lines("word\n", 3000));
    ASSERT_TRUE(w);
    w->file->modified = 1;
    keys_.signal(SIGTERM).keys("Alt-N");
    EXPECT_EQ(run(), 128 + SIGTERM);
    EXPECT_EQ(read_file("work.txt.save"), many_lines("word\n", 3000)) << "nothing was formatted";
}

TEST_F(long_work_signals, a_save_under_way_is_abandoned_and_the_rescue_written) {
    window_info* w = open_on_disk(many_lines("a line of the text to save\n", 100000));
    ASSERT_TRUE(w);
    keys_.type("X").signal(SIGTERM).keys("F2");
    EXPECT_EQ(run(), 128 + SIGTERM);
    EXPECT_EQ(read_file("work.txt"), many_lines("a line of the text to save\n", 100000)) << "the old file stays";
    const std::string saved = read_file("work.txt.save");
    EXPECT_EQ(saved.substr(0, 8), "Xa line ");
    EXPECT_EQ(testing_support::names_in(dir_.path()), (std::set<std::string>{"work.txt", "work.txt.save"}));
}

TEST_F(long_work_signals, a_load_under_way_stops) {
    ASSERT_TRUE(open_on_disk("one\n"));
    write_file("big.txt", many_lines("a line of a large file to load\n", 200000));
    bool stopped = false;
    keys_.on_present = [&](const plat::text_screen&) {
        for (int row = 0; row < plat::screen_rows; ++row)
            if (cells(row, 0, 80).find("error reading file 'big.txt'") != std::string::npos) stopped = true;
    };
    keys_.type("X").keys("Shift-F4").type("big.txt").signal(SIGTERM).keys("Enter");
    EXPECT_EQ(run(), 128 + SIGTERM);
    EXPECT_TRUE(stopped) << "the load went on to the end";
    EXPECT_EQ(read_file("work.txt.save"), "Xone\n");
}

}  // namespace
}  // namespace jex_test
