#include "platform/window_kit/menus.h"

#include <string>
#include <vector>

#include "kit_fixture.h"
#include "platform/terminal/program_exit.h"
#include "platform/window_kit/hot_keys.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/pending_keys.h"

using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

std::vector<std::string> ran;

void run_exit() { ran.push_back("exit"); }
void run_menu() { ran.push_back("menu"); }
void run_run() { ran.push_back("run"); }
void run_hot() { ran.push_back("hot"); }
void run_idle() { ran.push_back("idle"); }
void open_routine() { ran.push_back("open"); }

// The menu bar's shape: a window at rows 1-6, columns 69-76, items inside
// from screen row 2, column 70.
void define_bar(bool disable_run = false) {
    kit::menu_begin(1, 69, 6, 76, 0, 0x69, 0x6E, open_routine);
    kit::menu_item(0, 0, " Exit ", 'E', 20, 0, run_exit, 0, 0);
    kit::menu_item(1, 0, " Menu ", 'M', 21, 0, run_menu, 0, 0);
    kit::menu_item(2, 0, " Run: ", 'R', 22, 0, run_run, 0, 0);
    kit::menu_item(3, 0, " ediT ", 'T', 23, 0, nullptr, 0, 0);
    if (disable_run) kit::disable_item(22);
    kit::menu_end(21, kit::menu_vertical, 0, 1, 0x3E, 0x3F, 7, 0x71);
}

class menus_test : public kit_testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        ran.clear();
    }
    // Runs the menu until it is left; false when the run ended because the
    // script was used up (the menu would not let go).
    bool run_to_end() {
        try {
            EXPECT_EQ(kit::menu_run(), -1);
            return true;
        } catch (const plat::script_used_up&) {
            return false;
        }
    }
};

TEST_F(menus_test, TheOpenRoutineRunsAndLeavingGivesBackWhatTheMenuCovered) {
    define_bar(true);
    hb.keys("Esc");
    EXPECT_TRUE(run_to_end());
    // Left: what the menu covered is back.
    EXPECT_EQ(screen_text(2, 69, 8), "........");
    EXPECT_EQ(ran, std::vector<std::string>{"open"});
}

TEST_F(menus_test, ItemsShowTextQuickSelectDisabledAndBarAttributes) {
    define_bar(true);
    hb.keys("Down");  // skips the disabled Run: and stops on ediT
    try {
        kit::set_esc_allowed(false);
        kit::menu_run();
    } catch (const plat::script_used_up&) {}
    EXPECT_EQ(plat::get_cell(1, 69).ch, 218);
    EXPECT_EQ(screen_attr(1, 70), 0x69);
    EXPECT_EQ(screen_text(2, 70, 6), " Exit ");
    EXPECT_EQ(screen_attr(2, 70), 0x3E);
    EXPECT_EQ(screen_attr(2, 71), 0x3F);  // the quick-select E
    EXPECT_EQ(screen_attr(3, 71), 0x3F);  // M
    EXPECT_EQ(screen_attr(3, 70), 0x3E);  // Menu no longer under the bar
    EXPECT_EQ(screen_attr(4, 71), 7);     // Run: disabled
    EXPECT_EQ(screen_attr(5, 70), 0x71);  // the bar on ediT
    EXPECT_EQ(screen_attr(5, 75), 0x71);
}

TEST_F(menus_test, TheQuickSelectCharacterIsTheFirstMatchInTheText) {
    kit::menu_begin(8, 16, 17, 40, 0, 9, 14, nullptr);
    kit::menu_item(0, 0, " Delete_Count", 'C', 12, 0, nullptr, 0, 0);
    kit::menu_item(1, 0, " ediT ", 'T', 23, 0, nullptr, 0, 0);
    kit::menu_item(2, 0, " Write_Path", 'p', 17, 0, nullptr, 0, 0);  // only in the other case
    kit::menu_end(23, kit::menu_vertical, 0, 1, 0x7E, 0x7F, 0x74, 0x31);
    hb.keys("Esc");
    kit::set_esc_allowed(false);
    EXPECT_FALSE(run_to_end());
    EXPECT_EQ(screen_attr(9, 17 + 8), 0x7F);
    EXPECT_EQ(screen_attr(9, 17 + 1), 0x7E);
    EXPECT_EQ(screen_attr(11, 17 + 7), 0x7F);
}

TEST_F(menus_test, EnterQuickSelectAndTheLeftButtonChooseAndTheMenuStaysUp) {
    define_bar(false);
    kit::set_mouse_support(kit::mouse_full_support);
    hb.keys("Enter Down Enter").type("e").type("R");
    hb.mouse(plat::mouse_left, 2, 72).mouse(0, 2, 72);  // on Exit
    hb.mouse(plat::mouse_left, 2, 77).mouse(0, 2, 77);  // beside the items: nothing
    hb.mouse(plat::mouse_left, 5, 71).mouse(0, 5, 71);  // ediT: no routine
    hb.keys("Esc");
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"open", "menu", "run", "exit", "run", "exit"}));
}

TEST_F(menus_test, DisabledItemsCannotBeChosen) {
    define_bar(true);
    hb.type("r").keys("Down Enter Esc");  // Down from Menu skips Run: and lands on ediT
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"open"}));
}

TEST_F(menus_test, TheBarWrapsAround) {
    define_bar(false);
    hb.keys("Up Up Enter Down Enter Esc");  // Menu -> Exit -> ediT (wraps), ediT -> Exit (wraps)
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"open", "exit"}));
}

TEST_F(menus_test, EscAndTheRightButtonLeaveOnlyWhenTheEscFlagAllows) {
    kit::set_mouse_support(kit::mouse_full_support);
    define_bar();
    kit::set_esc_allowed(false);
    hb.keys("Esc").mouse(plat::mouse_right, 10, 10).mouse(0, 10, 10).keys("Enter");
    EXPECT_FALSE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"open", "menu"}));
    EXPECT_TRUE(hb.script_done());

    testing_support::reset_platform();
    kit::reset_menus();
    ran.clear();
    define_bar();
    kit::set_esc_allowed(true);
    hb.mouse(plat::mouse_right, 10, 10).mouse(0, 10, 10).keys("Enter");
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(kit::last_error(), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"open"}));
    EXPECT_FALSE(hb.script_done());  // Enter is still to come
}

TEST_F(menus_test, WithoutFullMouseSupportTheButtonsAreIgnored) {
    kit::set_mouse_support(0);
    define_bar();
    hb.mouse(plat::mouse_left, 2, 72).mouse(0, 2, 72).mouse(plat::mouse_right, 2, 72).mouse(0, 2, 72).keys("Esc");
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"open"}));
}

void inner_menu() {
    ran.push_back("inner");
    kit::menu_begin(8, 16, 17, 40, 0, 9, 14, nullptr);
    kit::menu_item(0, 0, " One ", 'O', 1, 0, run_hot, 0, 0);
    kit::menu_end(1, kit::menu_vertical, 0, 1, 0x7E, 0x7F, 0x74, 0x31);
    kit::menu_run();
    ran.push_back("inner left");
}

TEST_F(menus_test, ASelectRoutineMayRunAMenuOfItsOwn) {
    kit::menu_begin(1, 69, 6, 76, 0, 0x69, 0x6E, nullptr);
    kit::menu_item(0, 0, " Exit ", 'E', 20, 0, run_exit, 0, 0);
    kit::menu_item(1, 0, " Menu ", 'M', 21, 0, inner_menu, 0, 0);
    kit::menu_end(21, kit::menu_vertical, 0, 1, 0x3E, 0x3F, 7, 0x71);
    hb.keys("Enter").type("o").keys("Esc Up Enter Esc");
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"inner", "hot", "inner left", "exit"}));
    EXPECT_EQ(screen_text(9, 16, 5), ".....");  // the inner window is gone
    EXPECT_EQ(kit::window_count(), 0);
}

TEST_F(menus_test, HotKeysRunTheirRoutineInsteadOfReachingTheMenu) {
    kit::set_hot_key(0x1265, run_hot);  // "e", also Exit's quick-select letter
    define_bar();
    hb.type("eE").keys("Esc");
    EXPECT_TRUE(run_to_end());
    EXPECT_EQ(ran, (std::vector<std::string>{"open", "hot", "exit"}));
}

TEST_F(menus_test, TheIdleHookRunsWhileNothingIsWaitingAndPendingKeysComeFirst) {
    kit::set_idle_hook(run_idle);
    define_bar();
    kit::push_pending_key(0x1C0D);  // Enter, held back by the kit
    hb.wait(20).keys("Esc");
    EXPECT_TRUE(run_to_end());
    ASSERT_GE(ran.size(), 3u);
    EXPECT_EQ(ran[1], "menu");  // the pending Enter before any idle turn
    EXPECT_EQ(ran[2], "idle");
}

}  // namespace
