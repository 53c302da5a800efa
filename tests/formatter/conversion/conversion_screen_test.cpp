// The conversion as FENK draws it: progress in the caller's window, failure
// windows that wait for a key, console texts at the cursor.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "formatter/conversion/conversion_progress.h"
#include "formatter/screens/conversion_windows.h"
#include "formatter/conversion/session_defaults.h"
#include "formatter/fenk_globals.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"
#include "platform/window_kit/windows.h"
#include "support/screen_text.h"
#include "support/temp_dir.h"

using namespace fenk;

namespace {

using testing_support::screen_attr;
using testing_support::screen_text;

const std::string bar_prefix = std::string(31, ' ') + "|";
const std::string listing = "H1\r\nH2\r\nH3\r\nA\r\n" + bar_prefix + " a\r\nB\r\n";

class conversion_on_screen_test : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::reset_platform();
        plat::set_backend(&hb);
        reset_fenk_state();
        fenk::state.drawing = true;
        session_defaults.Write_Path = dir.path();
        testing_support::write_file(dir.file("LIST.TXT"), listing);
        // The progress window as the command line opens it.
        kit::hide_cursor();
        kit::open_window(12, 3, 14, 19, 0, 9, 10);
        kit::add_shadow(7);
        kit::print("\033LParsing...\033L");
    }
    void TearDown() override { plat::set_backend(nullptr); }

    // The attributes of the progress window's inside row, as one string.
    static std::string progress_attrs() {
        std::string a;
        for (int c = 4; c <= 18; ++c) a += static_cast<char>(screen_attr(13, c));
        return a;
    }

    plat::headless_backend hb;
    testing_support::temp_dir dir{true};
};

TEST_F(conversion_on_screen_test, ProgressEndsOnTheLastWriteUpdate) {
    EXPECT_EQ(run_conversion("LIST.TXT").count, 2);
    EXPECT_EQ(screen_text(13, 4, 15), " Write: 2      ");
    // The label in 0x0D (left by the updates before), the number in 0x34, the
    // rest cleared in the window's attribute.
    EXPECT_EQ(progress_attrs(), std::string(8, '\x0D') + "\x34" + std::string(6, '\x0A'));
}

TEST_F(conversion_on_screen_test, ProgressLooksTheSameWhenAFrameIsDueAtTheStart) {
    hb.sleep_ms(1000);  // the first update is drawn at once, the rest held back
    EXPECT_EQ(run_conversion("LIST.TXT").count, 2);
    EXPECT_EQ(screen_text(13, 4, 15), " Write: 2      ");
    EXPECT_EQ(progress_attrs(), std::string(8, '\x0D') + "\x34" + std::string(6, '\x0A'));
}

TEST_F(conversion_on_screen_test, LargeCountsStayInsideTheProgressWindow) {
    struct count_case {
        bool reading;
        std::int64_t counter;
        const char* shown;
    } cases[] = {
        {true, 99999999, " Read: 99999999"},   {true, 123456789, "Read: 123456789"},
        {true, 2147483647, "Read:2147483647"}, {true, 92233720368547758LL, "Read:92233720G"},
        {false, 9999999, " Write: 9999999"},   {false, 10000000, "Write: 10000000"},
        {false, 123456789, "Write:123456789"}, {false, 2147483647, "Write:2147483K"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        conversion_progress progress(true);
        if (c.reading)
            progress.reading(c.counter);
        else
            progress.merging(c.counter);
        progress.end_of_pass();
        std::string shown = c.shown;
        EXPECT_EQ(screen_text(13, 4, 15), shown + std::string(15 - shown.size(), ' '));
        // The frame and what lies right of it stay.
        EXPECT_EQ(plat::get_cell(13, 19).ch, 179);
        EXPECT_EQ(screen_text(12, 4, 15), std::string(15, '\304'));
    }
}

TEST_F(conversion_on_screen_test, HeaderLinesShowBlinkingCatinating) {
    testing_support::write_file(dir.file("HDR.TXT"), "H1\r\nH2\r\nH3\r\n");
    EXPECT_EQ(run_conversion("HDR.TXT").count, 0);
    EXPECT_EQ(screen_text(13, 4, 15), "  CATINATING   ");
    EXPECT_EQ(screen_attr(13, 6), 0x8D);
    EXPECT_EQ(screen_attr(13, 16), 0x0A);
}

TEST_F(conversion_on_screen_test, NewWriteErrorWindowWaitsForAKey) {
    session_defaults.Write_Path = dir.file("missing");
    EXPECT_THROW(run_conversion("LIST.TXT"), plat::script_used_up);
    EXPECT_EQ(screen_text(11, 6, 52), "    New-write error, try a different Drive/Directory");
    EXPECT_EQ(screen_attr(11, 10), 0x4E);
    EXPECT_EQ(screen_attr(10, 5), 0x4E);
    EXPECT_EQ(plat::get_cell(10, 5).ch, 218);  // single-line border
    EXPECT_EQ(plat::get_cell(12, 75).ch, 217);
    // Below it, the progress window shows where the first pass ended.
    EXPECT_EQ(screen_text(13, 4, 15), " Read: 2       ");
    EXPECT_EQ(progress_attrs(), std::string(7, '\x0D') + "\x34" + std::string(7, '\x0A'));

    kit::close_window();
    hb.keys("Enter");
    conversion_result r = run_conversion("LIST.TXT");
    EXPECT_EQ(r.count, -1);
    EXPECT_TRUE(r.failed());
    EXPECT_NE(plat::get_cell(10, 5).ch, 218);  // closed
    EXPECT_FALSE(plat::cursor_hidden());
}

TEST_F(conversion_on_screen_test, WhatAKilledConversionLeftIsNamedInTheFailureWindow) {
    testing_support::write_file(dir.file("LIST.FNK.fenk-Ab12Cd"), "half a list");
    EXPECT_THROW(run_conversion("LIST.TXT"), plat::script_used_up);
    // A long path loses its start; the name and the words stay.
    const std::string end = "/LIST.FNK.fenk-Ab12Cd - left by an interrupted conversion";
    std::string row = screen_text(11, 6, 69);
    EXPECT_EQ(row.substr(row.size() - end.size()), end);
    EXPECT_EQ(screen_attr(11, 10), 0x4E);
    // The conversion itself is done.
    EXPECT_EQ(testing_support::read_file(dir.file("LIST.FNK")), "A a\r\nB");
}

TEST_F(conversion_on_screen_test, MissingListingShowsItsWindowAndEndsFenkAfterAKey) {
    EXPECT_THROW(run_conversion("NOPE"), plat::script_used_up);
    EXPECT_EQ(screen_text(11, 26, 23), " NOPE. - File not found");
    EXPECT_EQ(screen_attr(11, 26), 0x4F);
    EXPECT_EQ(screen_attr(10, 25), 0x4E);

    kit::close_window();
    hb.keys("Enter");
    try {
        run_conversion("NOPE");
        ADD_FAILURE() << "FENK should have ended";
    } catch (const plat::program_ended& end) {
        EXPECT_EQ(end.status, 0);
    }
}

TEST_F(conversion_on_screen_test, ALongMissingPathLosesItsStartInTheOneRowWindow) {
    EXPECT_THROW(run_conversion("/srv/bbs/incoming/cdroms/disc-0042/LISTING.TXT"), plat::script_used_up);
    EXPECT_EQ(screen_text(11, 26, 29), "...STING.TXT - File not found");
    EXPECT_EQ(plat::get_cell(11, 55).ch, 179);  // the border stays
    EXPECT_EQ(plat::get_cell(12, 26).ch, 196);  // nothing wrapped onto the bottom border
}

TEST_F(conversion_on_screen_test, ConsoleTextsAppearAtTheCursor) {
    std::filesystem::create_directory(dir.file("amain.fnk"));
    conversion_result r = run_conversion("LIST.TXT");
    EXPECT_EQ(r.count, -1);
    EXPECT_TRUE(r.failed());
    // After "Parsing..." the cursor stood at row 13, column 14.
    EXPECT_EQ(screen_text(13, 14, 23), "AMAIN File-write error ");
    EXPECT_EQ(plat::screen().cursor_row, 14);
    EXPECT_EQ(plat::screen().cursor_col, 0);
}

}  // namespace
