#include "formatter/screens/settings_menu.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/menu_bar.h"
#include "formatter/screens/settings_values.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"
#include "screens_fixture.h"
#include "support/screen_text.h"

using namespace fenk;

using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

std::string text_at(int row, int col, int count) { return screen_text(row - 1, col - 1, count); }
int attr_at(int row, int col) { return screen_attr(row - 1, col - 1); }

class settings_panel_test : public screens_testing::ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        for (int r = 0; r < plat::screen_rows; ++r) plat::fill_cells(r, 0, plat::screen_cols, '.', 0x07);
        set_menu_hot_keys();
        // Starting from false lets a test see that the panel switches Esc on and puts the old
        // setting back.
        kit::set_esc_allowed(false);
    }
    // The panel until Esc closes it.
    void panel() { settings_menu(); }
    // The panel left up when the script runs out.
    void panel_and_stop() {
        EXPECT_FALSE(run_until_used_up([] { settings_menu(); }));
    }
    std::string repeat(const std::string& key, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += key + " ";
        return s;
    }
};

TEST(settings_panel_step, ColumnNumbersRunUpTo79AndRoundAgainFromOne) {
    struct step_case {
        int from, to;
    } cases[] = {{13, 14}, {0, 1}, {78, 79}, {79, 1}, {80, 80}, {200, 200}};
    for (auto c : cases) EXPECT_EQ(stepped_column(c.from), c.to) << c.from;
}

TEST_F(settings_panel_test, ThePanelShowsTitleItemsAndValues) {
    panel_and_stop();
    EXPECT_EQ(text_at(8, 17, 41), "        Toggle Session Defaults: [return]");
    EXPECT_EQ(attr_at(8, 25), 0x7F);
    EXPECT_EQ(text_at(10, 18, 23), " Header_Check   \304\304\304\304\304\304\020");
    EXPECT_EQ(attr_at(10, 18), 0x31);  // the bar starts on Header_Check
    EXPECT_EQ(text_at(11, 18, 23), " Delete_Start   \304\304\304\304\304\304\020");
    EXPECT_EQ(attr_at(11, 26), 0x7F);  // the S of Start
    EXPECT_EQ(text_at(16, 18, 23), " " + std::string(21, '\304') + " ");
    EXPECT_EQ(attr_at(16, 18), 0x74);
    EXPECT_EQ(text_at(17, 18, 23), " Write_Path     \304\304\304\304\304\304\020");
    EXPECT_EQ(text_at(10, 46, 5), "OFF  ");
    EXPECT_EQ(attr_at(10, 46), 0x7E);
    EXPECT_EQ(text_at(11, 46, 3), "13 ");
    EXPECT_EQ(text_at(12, 46, 3), "19 ");
    EXPECT_EQ(text_at(13, 46, 4), "*.* ");
    EXPECT_EQ(text_at(14, 46, 6), "*.FNK\263");  // the value box's edge over the padding
    EXPECT_EQ(text_at(15, 46, 3), "OFF");
    EXPECT_EQ(text_at(9, 45, 7), "\332\304\304\304\304\304\277");
    EXPECT_EQ(text_at(9, 17, 1), "\311");
    EXPECT_EQ(plat::get_cell(6, 15).ch, 218);  // the widest effect window is the panel
    EXPECT_EQ(plat::get_cell(6, 63).ch, 191);
    EXPECT_EQ(kit::window_count(), 25);  // 24 effect windows and the menu
    EXPECT_EQ(fenk::state.help_start_line, 49);
    EXPECT_TRUE(kit::esc_allowed());
}

TEST_F(settings_panel_test, EscClosesEverythingAndPutsTheFlagsBack) {
    kit::set_text_background(5);
    hb.keys("Esc");
    panel();
    for (int r = 0; r < plat::screen_rows; ++r) EXPECT_EQ(screen_text(r, 0, 80), std::string(80, '.')) << r;
    EXPECT_EQ(kit::window_count(), 0);
    EXPECT_EQ(fenk::state.help_start_line, 0);
    EXPECT_FALSE(kit::esc_allowed());
    EXPECT_EQ(kit::text_background(), 5);
}

TEST_F(settings_panel_test, TogglesFlipAndShowTheirValue) {
    hb.keys("Enter").type("nn").type("n").keys("Esc");
    panel();
    EXPECT_EQ(session_defaults.Header_Check, 1);
    EXPECT_EQ(session_defaults.No_Delete, 1);
    hb.keys("Enter");
    panel_and_stop();
    EXPECT_EQ(text_at(10, 46, 3), "OFF");
    EXPECT_EQ(text_at(15, 46, 3), "ON ");
}

TEST_F(settings_panel_test, DeleteStartStepsFrom13To79AndThenTo1) {
    hb.type("s");
    panel_and_stop();
    EXPECT_EQ(text_at(11, 46, 3), "14 ");
    testing_support::reset_platform();
    hb.keys(repeat("S", 65));
    panel_and_stop();
    EXPECT_EQ(session_defaults.Delete_Start, 79);
    EXPECT_EQ(text_at(11, 46, 3), "79 ");
    hb.type("sc").keys("Esc");
    panel();
    EXPECT_EQ(session_defaults.Delete_Start, 1);
    EXPECT_EQ(session_defaults.Delete_Count, 20);
}

TEST_F(settings_panel_test, ReadMaskTakesUpToThreeCharactersAndRebuildsThePickSpec) {
    hb.type("r").type("tx");
    panel_and_stop();
    EXPECT_EQ(text_at(11, 26, 21), " Enter new Mask:   *.");
    EXPECT_EQ(attr_at(11, 26), 0x02);
    EXPECT_EQ(attr_at(11, 27), 0x0E);
    EXPECT_EQ(text_at(11, 47, 2), "tx");
    EXPECT_EQ(attr_at(11, 47), 0x0E);  // typed on black
    testing_support::reset_platform();
    hb.type("r").type("txtq").keys("Backspace").type("d").keys("Enter");
    panel_and_stop();
    EXPECT_EQ(session_defaults.Read_Mask, "*.txd");
    EXPECT_EQ(fenk::state.pick_spec, "C:\\*.txd");
    EXPECT_EQ(text_at(13, 46, 5), "*.TXD");
    EXPECT_EQ(kit::window_count(), 25);  // the prompt window closed
}

TEST_F(settings_panel_test, EnterAtOnceAtAMaskPromptKeepsTheMask) {
    hb.type("r").keys("Enter").type("w").keys("Enter Esc");
    panel();
    EXPECT_EQ(session_defaults.Read_Mask, "*.*");
    EXPECT_EQ(session_defaults.Write_Mask, ".FNK ");
}

TEST_F(settings_panel_test, WriteMaskIsKeptAsTypedAndShownInUpperCase) {
    hb.type("w").type("lst").keys("Enter");
    panel_and_stop();
    EXPECT_EQ(session_defaults.Write_Mask, ".lst");
    EXPECT_EQ(text_at(14, 46, 5), "*.LST");
}

TEST_F(settings_panel_test, WritePathNeedsThreeCharactersAndKeepsItsCase) {
    hb.type("p").type("ab").keys("Enter");
    hb.type("p").type("../Out/lists").keys("Enter");
    panel_and_stop();
    EXPECT_EQ(session_defaults.Write_Path, "../Out/lists");
    EXPECT_EQ(text_at(17, 46, 12), "../OUT/LISTS");
    EXPECT_EQ(attr_at(17, 46), 0x31);
}

TEST_F(settings_panel_test, WritePathPromptTakesAWholePathInAScrollingField) {
    const std::string path = "/srv/bbs/lists/new/cd-roms/2026";
    hb.type("p").type(path);
    panel_and_stop();
    // Fifteen columns show the path's end; the window's border stays.
    EXPECT_EQ(text_at(11, 38, 15), "..." + path.substr(path.size() - 12));
    EXPECT_EQ(text_at(11, 58, 1), "\263");
    testing_support::reset_platform();
    hb.type("p").type(path).keys("Backspace Backspace");
    panel_and_stop();
    EXPECT_EQ(text_at(11, 38, 16), "..." + path.substr(path.size() - 14, 12) + " ");
    testing_support::reset_platform();
    hb.type("p").type(path).keys("Enter");
    panel_and_stop();
    EXPECT_EQ(session_defaults.Write_Path, path);
}

TEST_F(settings_panel_test, APasteIsTypedIntoThePromptUpToItsLength) {
    const std::string path = "/home/sysop/bbs/" + std::string(200, 'x') + "/out";
    hb.type("p").paste(path + "\n").keys("Enter");
    hb.type("r").paste("t\tx\nabc").keys("Enter");
    hb.type("w").paste("lst1").keys("Enter");
    panel_and_stop();
    EXPECT_EQ(session_defaults.Write_Path, path);
    EXPECT_EQ(session_defaults.Read_Mask, "*.tx");
    EXPECT_EQ(session_defaults.Write_Mask, ".lst");
}

TEST_F(settings_panel_test, ALongWritePathIsShownByItsEndInItsField) {
    session_defaults.Write_Path = "/home/someone/bbs/cd-lists/out";
    panel_and_stop();
    EXPECT_EQ(text_at(17, 46, 18), "...BS/CD-LISTS/OUT");
    EXPECT_EQ(text_at(17, 64, 1), "\263");  // the panel's border stays
}

TEST_F(settings_panel_test, HOpensTheHelpViewerAtTheSettingsSection) {
    hb.type("h");
    panel_and_stop();
    EXPECT_EQ(text_at(8, 6, 12), "help line 49");
    EXPECT_EQ(session_defaults.Header_Check, 0);
}

}  // namespace
