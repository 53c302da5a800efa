#include "formatter/screens/header_strip.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/windows.h"
#include "screens_fixture.h"
#include "support/screen_text.h"

using namespace fenk;

using testing_support::screen_attr;
using testing_support::screen_text;
using testing_support::write_file;

namespace {

// 1-based screen positions in the tests below are turned into 0-based cells.
std::string text_at(int row, int col, int count) { return screen_text(row - 1, col - 1, count); }
int attr_at(int row, int col) { return screen_attr(row - 1, col - 1); }

// Eight cells long, which is why marker_row() and the checks beside the listing read eight cells
// from column 44.
const std::string marker = "\333\021START<";

std::string lines(int count) {
    std::string s;
    for (int i = 1; i <= count; ++i) s += "LINE " + std::to_string(i) + "\r\n";
    return s;
}

class header_strip_test : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        // Dots are a background the screen itself would not draw, so a row of 80 dots afterwards
        // proves that the covered cells came back.
        for (int r = 0; r < plat::screen_rows; ++r) plat::fill_cells(r, 0, plat::screen_cols, '.', 0x07);
        write_file(work_file("list.txt"), lines(25));
        // No script here leads to seven header lines, so -7 afterwards means that nothing was
        // stored.
        session_defaults.header_bias = -7;
    }
    // Runs the screen; the script must end it.
    int strip() { return header_strip_screen(work_file("list.txt")); }
    // Runs it until the script is used up, leaving it on the screen.
    void strip_and_stop() {
        // False means the script ran out inside the screen; true would mean that the screen
        // returned by itself, and the cells would no longer show it.
        EXPECT_FALSE(run_until_used_up([this] { strip(); }));
    }
    // Searches rows 4 to 23, one past the lowest row the marker may reach, and gives 0, which is
    // no row of the screen, when the marker is not found.
    int marker_row() const {
        for (int row = 4; row <= 23; ++row)
            if (text_at(row, 44, 8) == marker) return row;
        return 0;
    }
};

TEST_F(header_strip_test, ShowsTheTitleRulerPreviewMarkerButtonsAndReadyWindow) {
    write_file(work_file("list.txt"), "0123456789ABCDEFGHIJ0123456789abcdefghijKLMNOP\r\n" + lines(30));
    strip_and_stop();
    EXPECT_EQ(text_at(2, 13, 21), "HEADER-STRIP OPTION: ");
    EXPECT_EQ(attr_at(2, 13), 0x31);
    EXPECT_EQ(text_at(2, 35, 1), "\022");
    EXPECT_EQ(attr_at(2, 35), 0x34);
    EXPECT_EQ(text_at(3, 3, 40), "0123456789-123456789=123456789\360123456789");
    EXPECT_EQ(attr_at(3, 3), 0x3A);
    // Listing column k under ruler column 3 + k, cut at column 42.
    EXPECT_EQ(text_at(4, 3, 41), "0123456789ABCDEFGHIJ0123456789abcdefghij ");
    EXPECT_EQ(attr_at(4, 3), 0x79);
    EXPECT_EQ(text_at(22, 3, 8), "LINE 18 ");  // the 19th line of the listing on row 22
    EXPECT_EQ(text_at(23, 3, 40), std::string(40, ' '));
    EXPECT_EQ(text_at(4, 44, 21), marker + std::string(12, '\304') + "\277");
    EXPECT_EQ(attr_at(4, 44), 0x3C);
    EXPECT_EQ(attr_at(4, 60), 0x3E);
    EXPECT_EQ(text_at(5, 64, 1), "\263");
    EXPECT_EQ(text_at(23, 44, 1), "\333");
    EXPECT_EQ(text_at(4, 70, 1), "\036");
    EXPECT_EQ(text_at(4, 73, 1), "\037");
    EXPECT_EQ(text_at(4, 76, 2), "OK");
    EXPECT_EQ(attr_at(4, 76), 0x39);
    EXPECT_EQ(text_at(3, 69, 1), "\311");  // raised: double line
    EXPECT_EQ(text_at(7, 63, 6), "READY!");
    EXPECT_EQ(attr_at(7, 63), 0x3C | 0x80);
    EXPECT_EQ(text_at(6, 52, 1), "\332");                  // the first panel's box over the READY! window's border
    EXPECT_EQ(text_at(10, 55, 10), std::string(10, ' '));  // panels empty before the first key
}

TEST_F(header_strip_test, EnterAtOnceMeansNoHeaderLinesAndGivesBackTheScreen) {
    hb.keys("Enter");
    EXPECT_EQ(strip(), 0);
    EXPECT_EQ(session_defaults.header_bias, 0);
    for (int r = 0; r < plat::screen_rows; ++r) EXPECT_EQ(screen_text(r, 0, 80), std::string(80, '.')) << r;
    EXPECT_EQ(kit::window_count(), 0);
}

TEST_F(header_strip_test, DownThreeTimesShowsReadingLineFourAndThreeHeaderLines) {
    hb.keys("Down Down Down");
    strip_and_stop();
    EXPECT_EQ(marker_row(), 7);
    EXPECT_EQ(text_at(4, 44, 21), "\333   \332" + std::string(15, '\304') + "\277");
    EXPECT_EQ(text_at(5, 44, 8), "\333   \263   ");
    EXPECT_EQ(text_at(8, 44, 8), "\333       ");
    EXPECT_EQ(text_at(7, 55, 21), "Reading Line  :+[4]  ");
    EXPECT_EQ(text_at(10, 55, 21), "Header Bias   :-[3]  ");
    EXPECT_EQ(text_at(13, 55, 22), "Start position:+[13]  ");
    EXPECT_EQ(text_at(16, 55, 22), "Deletion count:+[19]  ");
    EXPECT_EQ(text_at(19, 55, 14), "File: list.txt");
    EXPECT_EQ(attr_at(19, 55), 0x35);
    EXPECT_EQ(attr_at(7, 55), 0x3E);
}

TEST_F(header_strip_test, PlainHAndPActLikeUpAndDown) {
    hb.keys("Down Down Down").type("H").keys("Enter");
    EXPECT_EQ(strip(), 0);
    EXPECT_EQ(session_defaults.header_bias, -2);
    hb.type("PPh").keys("Enter");  // a lower-case h does nothing
    EXPECT_EQ(strip(), 0);
    EXPECT_EQ(session_defaults.header_bias, -2);
}

TEST_F(header_strip_test, TheMarkerStopsAtEighteenHeaderLinesAndAtTheTop) {
    std::string down;
    for (int i = 0; i < 25; ++i) down += "Down ";
    hb.keys(down);
    strip_and_stop();
    EXPECT_EQ(marker_row(), 22);
    EXPECT_EQ(text_at(23, 44, 8), "\333       ");

    testing_support::reset_platform();
    hb.keys(down + "Enter");
    EXPECT_EQ(strip(), 0);
    EXPECT_EQ(session_defaults.header_bias, -18);

    std::string up;
    for (int i = 0; i < 25; ++i) up += "Up ";
    hb.keys("Down Down " + up);
    strip_and_stop();
    EXPECT_EQ(marker_row(), 4);
    EXPECT_EQ(text_at(5, 44, 8), "\333       ");
}

TEST_F(header_strip_test, EscAndTheRightButtonCancelAndKeepTheHeaderBias) {
    hb.keys("Down Esc");
    EXPECT_EQ(strip(), -1);
    EXPECT_EQ(session_defaults.header_bias, -7);
    EXPECT_EQ(kit::window_count(), 0);
    hb.keys("Down").mouse(2, 15, 15).mouse(0, 15, 15);
    EXPECT_EQ(strip(), -1);
    EXPECT_EQ(session_defaults.header_bias, -7);
}

TEST_F(header_strip_test, HoldingTheDownButtonStepsEvery200MillisecondsAndOkAccepts) {
    hb.mouse(1, 2, 72).wait(500).mouse(0, 2, 72);  // steps at 0, 200 and 400 ms
    hb.wait(50).mouse(1, 3, 75).wait(120).mouse(0, 3, 75);
    EXPECT_EQ(strip(), 0);
    EXPECT_EQ(session_defaults.header_bias, -3);
}

TEST_F(header_strip_test, HoldingTheUpButtonShowsItPressedUntilReleased) {
    hb.keys("Down Down").mouse(1, 3, 68).wait(100);
    strip_and_stop();
    EXPECT_EQ(text_at(3, 69, 1), "\332");  // pressed: single line
    EXPECT_EQ(marker_row(), 4);
}

TEST_F(header_strip_test, AShortListingLeavesBlankRowsAndTheMarkerStillGoesToRow22) {
    write_file(work_file("list.txt"), "ONE\r\nTWO");
    std::string down;
    for (int i = 0; i < 20; ++i) down += "Down ";
    hb.keys(down);
    strip_and_stop();
    EXPECT_EQ(text_at(5, 3, 4), "TWO ");
    EXPECT_EQ(text_at(6, 3, 40), std::string(40, ' '));
    EXPECT_EQ(marker_row(), 22);
    EXPECT_EQ(text_at(10, 55, 22), "Header Bias   :-[18]  ");
}

TEST_F(header_strip_test, ALongHeaderLineIsOneRowSoTheMarkerCountsWhatTheConversionCounts) {
    write_file(work_file("list.txt"), std::string(600, 'x') + "\r\nSECOND\r\nTHIRD\r\n");
    hb.keys("Down");
    strip_and_stop();
    EXPECT_EQ(text_at(5, 3, 7), "SECOND ");
    EXPECT_EQ(text_at(7, 55, 21), "Reading Line  :+[2]  ");
}

TEST_F(header_strip_test, HeaderRowsHoldingABarAreNotCountedAsHeaderLines) {
    // The conversion strips entry lines; a "|" row belongs to the entry above.
    write_file(work_file("list.txt"), "TITLE\r\n  | subtitle\r\nCOLUMNS\r\nDATA\r\n");
    hb.keys("Down Down Down");
    strip_and_stop();
    EXPECT_EQ(text_at(7, 55, 21), "Reading Line  :+[4]  ");
    EXPECT_EQ(text_at(10, 55, 21), "Header Bias   :-[2]  ");
    testing_support::reset_platform();
    hb.keys("Down Down Down Enter");
    EXPECT_EQ(strip(), 0);
    EXPECT_EQ(session_defaults.header_bias, -2);
}

TEST_F(header_strip_test, AListingThatCannotBeOpenedGivesZeroAndShowsNothing) {
    EXPECT_EQ(header_strip_screen(work_file("missing.txt")), 0);
    EXPECT_EQ(header_strip_screen(""), 0);
    EXPECT_EQ(screen_text(0, 0, 80), std::string(80, '.'));
    EXPECT_EQ(session_defaults.header_bias, -7);
}

}  // namespace
