#include "formatter/screens/editor_launch.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formatter/fenk_globals.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"
#include "platform/pc/mouse.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/child_process.h"
#include "platform/window_kit/windows.h"
#include "screens_fixture.h"
#include "support/screen_text.h"

using namespace fenk;

using screens_testing::session_used_up;
using testing_support::read_file;
using testing_support::screen_attr;
using testing_support::screen_text;
using testing_support::write_file;

namespace {

// A copy of the visible screen, kept so that it can be compared after a later session has drawn
// over the real one.
struct screen_shot {
    std::vector<std::uint16_t> cells;  // attribute << 8 | character
    std::uint16_t cursor_shape = 0;
    bool operator==(const screen_shot&) const = default;
};

// The first cell that differs, for the failure message.
std::string first_difference(const screen_shot& a, const screen_shot& b) {
    // Cells are stored row after row, so index i splits back into row i / screen_cols and column i
    // % screen_cols. An empty result means no difference was found.
    for (std::size_t i = 0; i < a.cells.size() && i < b.cells.size(); ++i)
        if (a.cells[i] != b.cells[i])
            return "row " + std::to_string(i / plat::screen_cols) + " column " + std::to_string(i % plat::screen_cols) +
                   ": " + std::to_string(a.cells[i]) + " now " + std::to_string(b.cells[i]);
    return a.cursor_shape == b.cursor_shape ? "" : "the cursor shape";
}

screen_shot shoot() {
    screen_shot s;
    for (int r = 0; r < plat::screen_rows; ++r)
        for (int c = 0; c < plat::screen_cols; ++c) {
            plat::cell x = plat::get_cell(r, c);
            // Attribute 0x1C with 'l' (0x6C) is stored as 0x1C6C, so a change of colour alone also
            // counts as a difference.
            s.cells.push_back(static_cast<std::uint16_t>(x.attr << 8 | x.ch));
        }
    s.cursor_shape = plat::screen().cursor_shape;
    return s;
}

class editor_launch_test : public screens_testing::ScreensFixture {
protected:
    // Tests also call TearDown and SetUp by hand to start a second session. TearDown must come
    // first: otherwise saved_path_ would take the empty directory as the PATH to restore.
    void SetUp() override {
        ScreensFixture::SetUp();
        const char* path = std::getenv("PATH");
        // Copied into a string, since the pointer from getenv may no longer hold the old value
        // after setenv.
        saved_path_ = path ? path : "";
        // Only the jex a test puts in place is found.
        mkdir(dir_.file("empty_path").c_str(), 0755);
        setenv("PATH", dir_.file("empty_path").c_str(), 1);
        // The record of lines outlives a session, so it is emptied here for tests that count them.
        plat::lines_shown_away().clear();
    }
    void TearDown() override {
        setenv("PATH", saved_path_.c_str(), 1);
        plat::lines_shown_away().clear();
        ScreensFixture::TearDown();
    }
    // A stand-in jex in the home directory that writes down its arguments.
    void place_jex(const std::string& body, mode_t mode = 0755) {
        write_file(work_file("jex"), body);
        chmod(work_file("jex").c_str(), mode);
    }
    // The script writes the argument count and then one argument per line, so a path wrongly split
    // at a space would show up as a higher count.
    void place_recording_jex() {
        place_jex("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + dir_.file("jex_args") + "\"\n");
    }
    std::string saved_path_;
};

TEST_F(editor_launch_test, ThePickedFileOpensInJexAndTheScreenComesBackExactly) {
    map_drives({"C", "D"});
    write_file(work_file("alpha.txt"), "a");
    write_file(work_file("list.fnk"), "l");
    place_recording_jex();

    // What the menu bar shows with the bar on ediT, before anything ran.
    hb.keys("Down Down").wait(100);
    ASSERT_EQ(run_session(), session_used_up);
    screen_shot before = shoot();
    TearDown();
    SetUp();
    map_drives({"C", "D"});
    place_recording_jex();

    // ediT, "l" to list.fnk, Enter; "Up Enter" arrives while jex is ending
    // (it would choose Exit) and is thrown away.
    hb.type("t").wait(1000).type("l").keys("Enter Up Enter").wait(100);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(read_file(dir_.file("jex_args")), "1\n" + work_file("list.fnk") + "\n");
    EXPECT_EQ(fenk::state.edit_file, work_file("list.fnk"));
    EXPECT_EQ(fenk::state.current_listing, "");
    EXPECT_EQ(hb.suspends, 1);
    EXPECT_EQ(hb.resumes, 1);
    EXPECT_EQ(first_difference(before, shoot()), "");
    EXPECT_TRUE(plat::cursor_hidden());
    EXPECT_EQ(kit::window_count(), 2);
    EXPECT_FALSE(kit::esc_allowed());
    EXPECT_EQ(fenk::state.drive_indicator, "C:");
    EXPECT_EQ(plat::current_directory(), dir_.file("c"));
}

TEST_F(editor_launch_test, ThePickerSitsAtItsPlaceWithItsColoursAndShadowAfterTheDriveRound) {
    map_drives({"A", "C", "D"});
    write_file(work_file("list.fnk"), "l");
    hb.type("t").wait(1000);
    EXPECT_EQ(run_session(), session_used_up);
    // The round went through D: and A: and ended on C:.
    EXPECT_EQ(fenk::state.drive_indicator, "C:");
    EXPECT_EQ(fenk::state.pick_spec, "C:\\*.*");
    EXPECT_EQ(screen_text(4, 9, 4), "\020C:\021");
    EXPECT_EQ(screen_text(5, 3, 1), "\332");  // single-line border, rows 5-21, columns 3-16
    EXPECT_EQ(screen_text(21, 16, 1), "\331");
    EXPECT_EQ(screen_attr(5, 3), 0x69);
    EXPECT_EQ(screen_text(5, 4, 12), std::string(12, '\304'));  // no title
    EXPECT_EQ(screen_text(6, 4, 8), "list.fnk");
    EXPECT_EQ(screen_attr(6, 4), 0x1C);
    EXPECT_EQ(screen_attr(7, 4), 0x6B);
    EXPECT_EQ(screen_attr(22, 10), 7);  // the shadow: one row below, two columns right
    EXPECT_EQ(screen_attr(12, 17), 7);
    EXPECT_EQ(screen_attr(12, 18), 7);
    EXPECT_EQ(screen_attr(22, 4), 0x32);
    EXPECT_TRUE(kit::esc_allowed());
}

TEST_F(editor_launch_test, HelpAndDiskHotKeysWorkInThePicker) {
    write_file(work_file("hello.fnk"), "h");
    hb.type("t").wait(1000).type("h");
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(screen_text(7, 5, 11), "help line 0");
    EXPECT_EQ(kit::window_count(), 4);  // main, menu, picker, help viewer
}

TEST_F(editor_launch_test, EscInThePickerLetsTheMouseReachTheButtonsAgain) {
    write_file(work_file("list.fnk"), "l");
    place_recording_jex();
    // After Esc a click on the Help button (mouse row 2) opens the viewer.
    hb.type("t").wait(1000).keys("Esc").wait(100).mouse(1, 2, 4).mouse(0, 2, 4).wait(500);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_FALSE(testing_support::file_exists(dir_.file("jex_args")));
    EXPECT_EQ(hb.suspends, 0);
    EXPECT_EQ(screen_text(7, 5, 11), "help line 0");
}

TEST_F(editor_launch_test, MissingOrUnstartableJexIsSaidOnOneLineAndTheScreenComesBack) {
    struct case_ {
        const char* name;
        const char* body;  // null: no jex at all
        mode_t mode;
        const char* line_start;
    } cases[] = {
        {"missing", nullptr, 0, "jex was not found beside FENK, in its home directory or on PATH: press a key"},
        {"not executable", "#!/bin/sh\n", 0644,
         "jex was not found beside FENK, in its home directory or on PATH: press a key"},
        {"not a program", "\177ELF garbage", 0755, "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        write_file(work_file("list.fnk"), "l");
        if (c.body) place_jex(c.body, c.mode);
        hb.keys("Down Down").wait(100);
        ASSERT_EQ(run_session(), session_used_up);
        screen_shot before = shoot();
        TearDown();
        SetUp();
        write_file(work_file("list.fnk"), "l");
        if (c.body) place_jex(c.body, c.mode);
        // The key after Enter is the one the line waits for; "Up" then moves
        // the bar on the menu bar again.
        hb.type("t").wait(1000).keys("Enter").wait(100).keys("Space").wait(100);
        ASSERT_EQ(run_session(), session_used_up);
        ASSERT_EQ(plat::lines_shown_away().size(), 1u);
        const std::string& line = plat::lines_shown_away()[0];
        EXPECT_EQ(line.rfind(c.line_start, 0), 0u) << line;
        EXPECT_NE(line.find("press a key"), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        if (c.body && c.mode == 0755) {
            EXPECT_NE(line.find(work_file("jex") + " could not be started: "), std::string::npos);
        }
        EXPECT_EQ(first_difference(before, shoot()), "");
        EXPECT_TRUE(plat::cursor_hidden());
    }
}

TEST_F(editor_launch_test, JexIsLookedForBesideFenkThenInTheHomeDirectoryThenOnPath) {
    std::string on_path = dir_.file("empty_path/jex");
    write_file(on_path, "#!/bin/sh\n");
    chmod(on_path.c_str(), 0755);
    EXPECT_EQ(find_jex(), on_path);
    place_jex("#!/bin/sh\n");
    EXPECT_EQ(find_jex(), work_file("jex"));
    // The first directory given (beside the running program) wins over both.
    mkdir(dir_.file("beside").c_str(), 0755);
    write_file(dir_.file("beside/jex"), "#!/bin/sh\n");
    chmod(dir_.file("beside/jex").c_str(), 0755);
    EXPECT_EQ(plat::find_program("jex", {dir_.file("beside"), work_file("")}, dir_.file("empty_path")),
              dir_.file("beside/jex"));
    EXPECT_EQ(plat::find_program("jex", {"", dir_.file("nowhere")}, "/nonexistent:" + dir_.file("empty_path")),
              on_path);
}

}  // namespace
