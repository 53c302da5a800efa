#include <string>

#include "formatter/fenk_globals.h"
#include "platform/pc/text_screen.h"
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

// An entry line of the layout the conversion expects: the name in columns
// 0-12, size and date in 13-31, the description from 32 on.
std::string entry(const std::string& name, const std::string& description) {
    // resize pads a short name to 13 columns; the 19 characters added next bring the line to 32,
    // where the description starts.
    std::string line = name;
    line.resize(13, ' ');
    line += "  12345 01-01-93   ";
    return line + description + "\r\n";
}

// The bar is in column 31, so its text lines up with the descriptions in column 32.
std::string continuation(const std::string& text) { return std::string(31, ' ') + "|" + text + "\r\n"; }

// Three header lines, then two entries, the first with a continuation row. Converting drops the
// headers, cuts the 19 columns from 13 on and joins the continuation to its entry, which leaves
// two lines with no line end after the last.
const std::string listing = "CD-ROM TITLE\r\n" + std::string("Name  Size  Date\r\n") + "-----\r\n" +
                            entry("FILE1.ZIP", "First file") + continuation(" more text") +
                            entry("FILE2.ZIP", "Second file");
const std::string converted = "FILE1.ZIP    First file more text\r\nFILE2.ZIP    Second file";

class menu_bar_test : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        for (int r = 0; r < plat::screen_rows; ++r) plat::fill_cells(r, 0, plat::screen_cols, '.', 0x07);
    }
    // Tests both ends of the six-cell item, so a bar drawn over part of it does not count.
    bool bar_on(int row) const { return screen_attr(row, 70) == 0x71 && screen_attr(row, 75) == 0x71; }
};

TEST_F(menu_bar_test, StartsOnMenuAndEscOrTheRightButtonDoNothing) {
    hb.keys("Esc").mouse(2, 12, 40).mouse(0, 12, 40).wait(100);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(screen_text(2, 70, 6), " Exit ");
    EXPECT_EQ(screen_text(5, 70, 6), " ediT ");
    EXPECT_TRUE(bar_on(3));
    EXPECT_EQ(screen_attr(4, 71), 0x3F);  // R of Run: in the quick-select attribute
    EXPECT_EQ(kit::window_count(), 2);    // the main screen and the menu: nothing else opened
    EXPECT_FALSE(kit::esc_allowed());
}

TEST_F(menu_bar_test, ExitGivesBackTheScreenFENKFound) {
    hb.keys("Up Enter");
    EXPECT_EQ(run_session(), 0);
    for (int r = 0; r < plat::screen_rows; ++r) EXPECT_EQ(screen_text(r, 0, 80), std::string(80, '.')) << r;
}

TEST_F(menu_bar_test, TypingHInTheRunPickerGoesToThePickerAndHelpComesBackAfterEsc) {
    write_file(work_file("alpha.txt"), "a");
    write_file(work_file("hello.cd"), "h");
    hb.type("r").type("h");
    hb.keys("Esc").wait(50).type("h");
    EXPECT_EQ(run_session(), session_used_up);
    // The help viewer is up (opened by h on the menu bar), the picker gone.
    EXPECT_EQ(screen_text(7, 5, 11), "help line 0");
    EXPECT_EQ(kit::window_count(), 3);
}

TEST_F(menu_bar_test, TheBarOfTheRunPickerFollowsTypedLetters) {
    write_file(work_file("alpha.txt"), "a");
    write_file(work_file("hello.cd"), "h");
    hb.type("r").type("h");
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(screen_text(9, 34, 8), "hello.cd");
    EXPECT_EQ(screen_attr(9, 34), 0x1C);
    EXPECT_EQ(screen_attr(9, 21), 0x6B);
    EXPECT_EQ(kit::window_count(), 4);  // main, menu, frame, picker: no help window
}

TEST_F(menu_bar_test, RunConvertsThePickedListingAndShowsTheResult) {
    write_file(work_file("list.txt"), listing);
    hb.keys("Down Enter Enter");
    EXPECT_EQ(run_session(), session_used_up);  // waiting on the result window
    std::string shown = screen_text(13, 16, 49);
    EXPECT_EQ(shown.substr(shown.size() - 27), "list.FNK  - 2 Lines Written");
    EXPECT_EQ(screen_attr(13, 40), 12);
    EXPECT_EQ(fenk::state.current_listing, work_file("list.txt"));
    EXPECT_EQ(read_file(work_file("list.FNK")), converted);
    EXPECT_TRUE(kit::esc_allowed());
}

TEST_F(menu_bar_test, TheKeyThatLeavesTheResultWindowIsTakenByTheMenuBar) {
    write_file(work_file("list.txt"), listing);
    hb.keys("Down Enter Enter").wait(100).keys("Enter");
    EXPECT_EQ(run_session(), session_used_up);
    // Enter chose the item under the bar, Run: again: the picker is up.
    EXPECT_EQ(screen_text(9, 21, 8), "list.FNK");
    EXPECT_EQ(kit::window_count(), 4);
}

TEST_F(menu_bar_test, TheRightButtonAlsoLeavesTheResultWindow) {
    write_file(work_file("list.txt"), listing);
    hb.keys("Down Enter Enter").wait(100).mouse(2, 20, 20).mouse(0, 20, 20).wait(100);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(kit::window_count(), 2);
    EXPECT_TRUE(bar_on(4));
    EXPECT_FALSE(kit::esc_allowed());
}

TEST_F(menu_bar_test, EscInThePickerWithHeaderCheckOnShowsNoHeaderStripAndConvertsNothing) {
    write_file(work_file("list.txt"), listing);
    session_defaults.Header_Check = 1;
    hb.keys("Down Enter Esc").wait(100);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(kit::window_count(), 2);
    EXPECT_FALSE(testing_support::file_exists(work_file("list.FNK")));
    EXPECT_FALSE(kit::esc_allowed());
}

TEST_F(menu_bar_test, HeaderCheckShowsTheStripAndItsMarkerSetsTheHeaderLines) {
    write_file(work_file("list.txt"), listing);
    session_defaults.Header_Check = 1;
    // The marker on FILE2: five rows above it, one of them FILE1's continuation.
    hb.keys("Down Enter Enter").keys("Down Down Down Down Down Enter");
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(session_defaults.header_bias, -4);
    EXPECT_EQ(read_file(work_file("list.FNK")), "FILE2.ZIP    Second file");
}

TEST_F(menu_bar_test, EscOnTheHeaderStripConvertsNothing) {
    write_file(work_file("list.txt"), listing);
    session_defaults.Header_Check = 1;
    hb.keys("Down Enter Enter Down Esc").wait(100);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(session_defaults.header_bias, -3);
    EXPECT_FALSE(testing_support::file_exists(work_file("list.FNK")));
    EXPECT_EQ(kit::window_count(), 2);
}

TEST_F(menu_bar_test, AWriteMaskTypedInLowerCaseIsShownInUpperCaseButKept) {
    write_file(work_file("list.txt"), listing);
    session_defaults.Write_Mask = ".fnk";
    hb.keys("Down Enter Enter");
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_NE(screen_text(13, 16, 49).find("list.FNK - 2 Lines Written"), std::string::npos);
    EXPECT_EQ(session_defaults.Write_Mask, ".fnk");
    EXPECT_EQ(read_file(work_file("list.fnk")), converted);
}

TEST_F(menu_bar_test, TheLeftButtonOnTheHelpButtonOpensTheHelpViewer) {
    hb.wait(20).mouse(1, 2, 4).mouse(0, 2, 4).wait(300);
    EXPECT_EQ(run_session(), session_used_up);
    EXPECT_EQ(screen_text(7, 5, 11), "help line 0");
}

}  // namespace
