#include "formatter/screens/help_viewer.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/windows.h"
#include "screens_fixture.h"
#include "support/screen_text.h"

using namespace fenk;

using screens_testing::numbered_help;
using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

// Positions are 1-based here while the mouse script takes 0-based cells: the arrow at (20, 76) is
// clicked as 19, 75.
std::string text_at(int row, int col, int count) { return screen_text(row - 1, col - 1, count); }
int attr_at(int row, int col) { return screen_attr(row - 1, col - 1); }

class help_viewer_test : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        for (int r = 0; r < plat::screen_rows; ++r) plat::fill_cells(r, 0, plat::screen_cols, '.', 0x07);
    }
    void view_and_stop() {
        EXPECT_FALSE(run_until_used_up([] { help_viewer(); }));
    }
    // Looks between the two arrows on rows 8 and 20. Gives 0 for no thumb and -1 for more than
    // one, so a thumb left behind after a move fails the comparison.
    int thumb_row() const {
        int found = 0;
        for (int row = 9; row <= 19; ++row)
            if (attr_at(row, 76) == 0x7A) found = found ? -1 : row;
        return found;
    }
    // The trailing blank separates the key names for keys().
    std::string repeat(const std::string& key, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += key + " ";
        return s;
    }
};

TEST_F(help_viewer_test, ShowsThirteenLinesWithTheScrollBarAndTheThumbAtTheTop) {
    fenk::state.help_table[1] = std::string(69, 'a') + "bcd";  // longer than the 70 columns
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 11), "help line 0");
    EXPECT_EQ(attr_at(8, 6), 0x78);
    EXPECT_EQ(text_at(9, 6, 71), std::string(69, 'a') + "b\262");
    EXPECT_EQ(text_at(20, 6, 12), "help line 12");
    EXPECT_EQ(text_at(8, 76, 1), "\030");
    EXPECT_EQ(attr_at(8, 76), 0x09);
    EXPECT_EQ(text_at(20, 76, 1), "\031");
    EXPECT_EQ(text_at(14, 76, 1), "\262");
    EXPECT_EQ(attr_at(14, 76), 0x79);
    EXPECT_EQ(thumb_row(), 9);
    EXPECT_EQ(text_at(3, 4, 4), "Help");
    EXPECT_EQ(attr_at(3, 4), 0x3C);  // the button raised again, H in light red
    EXPECT_EQ(attr_at(3, 5), 0x3F);
}

TEST_F(help_viewer_test, DownAndUpScrollByALineAndMoveTheThumb) {
    hb.wait(300).keys("Down Down");
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 2 ");
    EXPECT_EQ(text_at(20, 6, 12), "help line 14");
    EXPECT_EQ(thumb_row(), 9 + 10 * 15 / 72);
    testing_support::reset_platform();
    hb.wait(300).keys("Down Down Up").type("P");  // P scrolls like Down
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 2 ");
}

TEST_F(help_viewer_test, TheLastLineTakesTheThumbToTheBottomAndScrollingStopsThere) {
    hb.wait(300).keys(repeat("Down", 80));
    view_and_stop();
    EXPECT_EQ(text_at(20, 6, 12), "help line 71");
    EXPECT_EQ(text_at(8, 6, 12), "help line 59");
    EXPECT_EQ(thumb_row(), 19);
}

TEST_F(help_viewer_test, AShortHelpTextCannotBeScrolled) {
    fenk::state.help_table = numbered_help(13);
    hb.wait(300).keys("Down Down Up");
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 0 ");
    EXPECT_EQ(text_at(20, 6, 12), "help line 12");
}

TEST_F(help_viewer_test, FromTheSettingsItStartsAtLine49AndScrollsBackToTheStart) {
    fenk::state.help_start_line = 49;
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 49");
    EXPECT_EQ(thumb_row(), 9);
    testing_support::reset_platform();
    hb.wait(300).keys(repeat("Up", 60));
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 0 ");
    EXPECT_EQ(text_at(20, 6, 12), "help line 12");
}

TEST_F(help_viewer_test, AStartLinePastAShortTextShowsItFromTheTop) {
    fenk::state.help_table = numbered_help(20);
    fenk::state.help_start_line = 49;
    hb.wait(300).keys("Up Down");
    view_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 1 ");
}

TEST_F(help_viewer_test, TheArrowsOfTheBarScrollWhileHeldAndTheRightButtonCloses) {
    hb.wait(300).mouse(1, 19, 75).wait(60).mouse(0, 19, 75);  // held: a line every 20 ms or so
    hb.mouse(1, 7, 75).mouse(0, 7, 75);                       // back one
    hb.mouse(2, 12, 30).mouse(0, 12, 30);
    help_viewer();
    EXPECT_EQ(kit::window_count(), 0);
    for (int r = 5; r <= 21; ++r) EXPECT_EQ(screen_text(r, 3, 76), std::string(76, '.')) << r;
}

TEST_F(help_viewer_test, HeldArrowScrollsSeveralLines) {
    hb.wait(300).mouse(1, 19, 75).wait(60).mouse(0, 19, 75);
    view_and_stop();
    std::string top = text_at(8, 6, 12);
    EXPECT_NE(top, "help line 0 ");
    EXPECT_NE(top, "help line 1 ");
}

TEST_F(help_viewer_test, EscClosesAndKeysTypedBeforeItOpenedAreThrownAway) {
    plat::unread_keystroke({0x011B, 0});
    hb.keys("Down Down").wait(300).keys("Esc");
    help_viewer();
    EXPECT_TRUE(hb.script_done());
    EXPECT_EQ(kit::window_count(), 0);
}

}  // namespace
