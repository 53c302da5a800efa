// FENK in-process on the headless backend: the main screen's cells and the
// command-line mode's windows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "formatter/fenk_globals.h"
#include "formatter/fenk_program.h"
#include "formatter/screens/main_screen.h"
#include "platform/dos/drives.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

using namespace fenk;

namespace {

using testing_support::read_file;
using testing_support::screen_attr;
using testing_support::screen_text;
using testing_support::write_file;

const std::string listing =
    "HEADER ONE\r\nHEADER TWO\r\nHEADER THREE\r\n"
    "A.TXT            1234  01-01-93 first file\r\n"
    "                               | more about A\r\n"
    "B.TXT             999  02-02-93 second file\r\n";

class fenk_on_screen_test : public ::testing::Test {
protected:
    void SetUp() override {
        setenv(plat::drive_map_setting, ("C=" + dir_.path()).c_str(), 1);
        plat::reset_drives();
        reset_fenk_state();
        testing_support::reset_platform();
        plat::set_backend(&hb_);
        fenk::state.drawing = true;
        write_file(dir_.file("help.txt"), read_file(testing_support::binary_dir() + "/bin/help.txt"));
        write_file(dir_.file("LIST.TXT"), listing);
    }
    void TearDown() override {
        plat::set_backend(nullptr);
        unsetenv(plat::drive_map_setting);
        plat::reset_drives();
    }
    // Runs FENK with these arguments until it ends or waits for a key that
    // the script does not give; returns its exit status or -1000 for waiting.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "fenk");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        try {
            return fenk_main(static_cast<int>(argv.size()), argv.data(), nullptr);
        } catch (const plat::program_ended& e) {
            return e.status;
        } catch (const plat::script_used_up&) {
            return -1000;
        }
    }
    testing_support::temp_dir dir_{true};
    plat::headless_backend hb_;
};

TEST_F(fenk_on_screen_test, MainScreenCells) {
    fenk::state.drive_indicator = "C:";
    draw_main_screen();
    // The full-screen window: border 0x39, inside 0x32.
    EXPECT_EQ(plat::get_cell(0, 0).ch, 218);
    EXPECT_EQ(screen_attr(0, 0), 0x39);
    // Title panel raised: top-left edge dark grey, bottom-right white, on cyan.
    EXPECT_EQ(plat::get_cell(1, 15).ch, 218);
    EXPECT_EQ(screen_attr(1, 15), 0x38);
    EXPECT_EQ(plat::get_cell(4, 64).ch, 217);
    EXPECT_EQ(screen_attr(4, 64), 0x3F);
    // Help and Disk buttons: double lines, white then dark grey.
    EXPECT_EQ(plat::get_cell(1, 2).ch, 201);
    EXPECT_EQ(screen_attr(1, 2), 0x3F);
    EXPECT_EQ(plat::get_cell(3, 13).ch, 188);
    EXPECT_EQ(screen_attr(3, 13), 0x38);
    EXPECT_EQ(screen_text(2, 3, 4), "Help");
    EXPECT_EQ(screen_attr(2, 3), 0x3C);
    EXPECT_EQ(screen_attr(2, 4), 0x3E);
    EXPECT_EQ(screen_text(2, 9, 4), "Disk");
    // Drive indicator under the Disk button: ►C:◄ in blue on light grey.
    EXPECT_EQ(screen_text(4, 9, 4),
              "\x10"
              "C:\x11");
    EXPECT_EQ(screen_attr(4, 9), 0x71);
    // Title in the window at row 1, column 16 (screen row 2, column 17).
    EXPECT_EQ(screen_text(2, 17, 46), "    FENK V2.14  BBS CD-DIRECTORY FORMATTER    ");
    EXPECT_EQ(screen_attr(2, 21), 0x38);
    // Rules and usage text from window row 5, column 3.
    EXPECT_EQ(screen_text(6, 4, 60), std::string(24, ' ') + std::string(24, '\xC4') + std::string(12, ' '));
    EXPECT_EQ(screen_attr(6, 30), 0x3A);
    auto shows = [](int row, int col, const std::string& text) {
        return screen_text(row, col, static_cast<int>(text.size())) == text;
    };
    EXPECT_TRUE(shows(7, 4, "    Syntax:   FENK filename.ext [/s] [/c] [/e] [/h] [/n] [/p]  "));
    EXPECT_TRUE(shows(9, 4, "    Where:  s = Start of column to delete [default is 13     ]"));
    EXPECT_TRUE(shows(16, 4, "    EXAMPLE:   FENK yourfile.ext /s13 /c19 /e.fnk /h3       "));
    EXPECT_TRUE(shows(20, 4, "    call to FENK. Any or all of these switches may be omitted.    "));
    EXPECT_EQ(screen_text(21, 4, 62), std::string(24, ' ') + std::string(24, '\xC4') + std::string(14, ' '));
}

TEST_F(fenk_on_screen_test, CommandLineModeShowsTheResultWindowUntilAKey) {
    EXPECT_EQ(run({"LIST.TXT"}), -1000);
    // Result window rows 12-14, columns 15-65, inside attribute 2, text centred in 12.
    EXPECT_EQ(plat::get_cell(12, 15).ch, 218);
    EXPECT_EQ(screen_attr(12, 15), 9);
    std::string text = " LIST.FNK  - 2 Lines Written";
    int col = 16 + (49 - static_cast<int>(text.size())) / 2;
    EXPECT_EQ(screen_text(13, col, static_cast<int>(text.size())), text);
    EXPECT_EQ(screen_attr(13, col), 12);
    EXPECT_EQ(screen_attr(13, 16), 2);
    EXPECT_EQ(screen_attr(15, 20), 7);  // shadow
    EXPECT_EQ(read_file(dir_.file("LIST.FNK")), "A.TXT        first file more about A\r\nB.TXT        second file");
}

TEST_F(fenk_on_screen_test, AnyKeyEndsCommandLineModeAndGivesBackTheScreen) {
    plat::put_cell(10, 10, 'Q', 0x07);  // what was there before FENK
    hb_.keys("Space");
    EXPECT_EQ(run({"LIST.TXT"}), 0);
    EXPECT_EQ(screen_text(10, 10, 1), "Q");
    EXPECT_EQ(screen_attr(0, 0), 0x07);
}

TEST_F(fenk_on_screen_test, AMissingListingShowsItsWindowAndEndsAfterAKey) {
    EXPECT_EQ(run({"NOPE.TXT"}), -1000);
    EXPECT_NE(screen_text(11, 26, 29).find("NOPE.TXT - File not found"), std::string::npos);
    EXPECT_EQ(screen_attr(11, 26), 0x4F);
}

TEST_F(fenk_on_screen_test, StartUpWithoutHelpTextSaysSoAndShowsNothing) {
    std::remove("help.txt");
    testing::internal::CaptureStdout();
    int status = run({"LIST.TXT"});
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, -1);
    EXPECT_EQ(out, "\n Help.txt-File not found\n");
    EXPECT_EQ(screen_attr(0, 0), 0x07);
}

TEST_F(fenk_on_screen_test, StartUpFromAScriptWithoutHelpTextSaysSoOnStandardError) {
    std::remove("help.txt");
    fenk::state.drawing = false;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    int status = run({"LIST.TXT"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "\n Help.txt-File not found\n");
}

TEST_F(fenk_on_screen_test, TheHelpTextsWorkFileNeverTouchesAUsersOfFl) {
    // A user's own of.fl, hard-linked to notes.txt: neither is written nor
    // removed, and FENK makes no file of that name.
    write_file(dir_.file("notes.txt"), "my notes\n");
    ASSERT_EQ(link(dir_.file("notes.txt").c_str(), dir_.file("of.fl").c_str()), 0);
    hb_.keys("Space");
    EXPECT_EQ(run({"LIST.TXT"}), 0);
    EXPECT_EQ(read_file(dir_.file("of.fl")), "my notes\n");
    EXPECT_EQ(read_file(dir_.file("notes.txt")), "my notes\n");
    EXPECT_EQ(fenk::state.help_table.size() > 49, true);
    EXPECT_EQ(testing_support::names_in(dir_.path()),
              (std::set<std::string>{"help.txt", "LIST.TXT", "LIST.FNK", "notes.txt", "of.fl"}));
}

}  // namespace
