#include "platform/window_kit/kit_input.h"

#include <vector>

#include "kit_fixture.h"
#include "platform/pc/clock.h"
#include "platform/pc/keystroke.h"
#include "platform/pc/mouse.h"
#include "platform/window_kit/mouse_support.h"

namespace {

// Kept at file scope so that the hook, which takes no arguments, can reach it; SetUp empties it
// between tests.
std::vector<int> seen_buttons;

void watch_buttons() { seen_buttons.push_back(kit::mouse_status().buttons); }

class kit_input_test : public kit_testing::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        seen_buttons.clear();
    }
};

TEST_F(kit_input_test, AClickIsSeenByTheIdleHookAndReportedEvenWhenPressAndReleaseComeTogether) {
    kit::set_idle_hook(watch_buttons);
    hb.mouse(plat::mouse_left, 4, 9).mouse(0, 4, 9);
    kit::kit_event ev = kit::wait_kit_event();
    EXPECT_EQ(ev.kind, kit::kit_event::type::left_press);
    EXPECT_EQ(ev.row, 4);
    EXPECT_EQ(ev.col, 9);
    ASSERT_FALSE(seen_buttons.empty());
    EXPECT_EQ(seen_buttons.back(), plat::mouse_left);
}

TEST_F(kit_input_test, AButtonHeldWhenTheWaitStartsIsNoNews) {
    plat::mouse_report_arrived(plat::mouse_right, 0, 0);
    hb.wait(50).mouse(0, 0, 0).mouse(plat::mouse_right, 0, 0);
    std::uint64_t start = plat::milliseconds();
    EXPECT_EQ(kit::get_kit_key(), kit::key_esc);
    EXPECT_GE(plat::milliseconds() - start, 50u);  // only the second press counted
}

TEST_F(kit_input_test, GetKitKeyIgnoresTheLeftButtonAndHotKeysRunInstead) {
    static int hot_runs = 0;
    hot_runs = 0;
    kit::set_hot_key(0x2368, [] { ++hot_runs; });
    hb.mouse(plat::mouse_left, 1, 1).mouse(0, 1, 1).type("hx");
    EXPECT_EQ(kit::get_kit_key(), 0x2D78);
    EXPECT_EQ(hot_runs, 1);
    kit::remove_all_hot_keys();
    hb.type("h");
    EXPECT_EQ(kit::get_kit_key(), 0x2368);
}

}  // namespace
