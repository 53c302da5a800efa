#include "platform/terminal/headless_backend.h"

#include <gtest/gtest.h>

#include "platform/pc/clock.h"
#include "platform/pc/input_news.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/terminal/program_exit.h"
#include "support/screen_text.h"

namespace {

class headless_test : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::reset_platform();
        plat::set_backend(&hb);
    }
    void TearDown() override { plat::set_backend(nullptr); }
    plat::headless_backend hb;
};

TEST_F(headless_test, KeysArriveInOrderWithConioPrefixes) {
    hb.keys("F1 Up").type("a");
    EXPECT_EQ(plat::getch(), 0);
    EXPECT_EQ(plat::getch(), 0x3B);
    EXPECT_EQ(plat::getch(), 0xE0);
    EXPECT_EQ(plat::getch(), 0x48);
    EXPECT_EQ(plat::getch(), 'a');
}

TEST_F(headless_test, PastesAndResizesComeInOrderWithTheKeys) {
    hb.type("a").paste("one\ntwo").resize(40).type("b").paste("x").resize(30);
    EXPECT_EQ(plat::read_keystroke().code, 0x1E61);
    EXPECT_EQ(plat::read_keystroke().code, plat::paste_keystroke);
    EXPECT_EQ(plat::paste_text(), "one\ntwo");
    // Only a program that asks for them gets resize keystrokes.
    plat::keystroke b = plat::read_keystroke();
    EXPECT_EQ(b.code, 0x3062);
    EXPECT_EQ(plat::paste_text(), "");
    EXPECT_EQ(plat::current_terminal_size(), (plat::terminal_size{40, 80}));
    plat::set_resize_keystrokes(true);
    plat::keystroke p = plat::read_keystroke();
    plat::unread_keystroke(p);  // put back, its text goes back with it
    EXPECT_EQ(plat::read_keystroke().code, plat::paste_keystroke);
    EXPECT_EQ(plat::paste_text(), "x");
    EXPECT_EQ(plat::read_keystroke().code, plat::resize_keystroke);
    EXPECT_EQ(plat::current_terminal_size(), (plat::terminal_size{30, 80}));
    // In conio terms a paste is an extended key.
    hb.paste("y");
    EXPECT_EQ(plat::getch(), 0);
    EXPECT_EQ(plat::getch(), plat::paste_scan);
    EXPECT_EQ(plat::paste_text(), "y");
}

TEST_F(headless_test, AWaitHoldsBackTheNextKeyOnTheVirtualClock) {
    hb.wait(500).keys("Enter");
    std::uint64_t start = plat::milliseconds();
    while (!plat::key_waiting()) {}
    EXPECT_GE(plat::milliseconds() - start, 500u);
    EXPECT_LT(plat::milliseconds() - start, 520u);
}

TEST_F(headless_test, PauseEndsEarlyWhenAKeyIsWaitingAndDoesNotTakeIt) {
    hb.wait(100).keys("Esc");
    std::uint64_t start = plat::milliseconds();
    plat::pause_until_key(1000);
    EXPECT_LT(plat::milliseconds() - start, 200u);
    EXPECT_EQ(plat::read_keystroke().code, 0x011B);
}

TEST_F(headless_test, PauseWithNothingComingTakesItsTimeAndKeepsTheRunGoing) {
    plat::pause_until_key(80);
    EXPECT_GE(plat::milliseconds(), 80u);
}

TEST_F(headless_test, TheRunEndsWhenTheScriptIsUsedUpAndAKeyIsWanted) {
    hb.keys("Enter");
    plat::read_keystroke();
    EXPECT_FALSE(plat::kbhit());  // a single look does not end the run
    EXPECT_THROW(plat::read_keystroke(), plat::script_used_up);
}

// The screen a program shows between two keys of one burst.
void draw_key(const plat::keystroke& k, int at) {
    plat::screen().cells[0][at % plat::screen_cols].ch = static_cast<std::uint8_t>(k.code & 0xFF);
    ++plat::screen().generation;
}

TEST_F(headless_test, ABurstOfKeysIsShownOnceWhenTheProgramWaitsAgain) {
    hb.type("abcdefgh").wait(200).type("ij");
    int at = 0;
    int frames_after[10];
    for (int& f : frames_after) {
        draw_key(plat::read_keystroke(), at++);
        f = hb.frames();
    }
    // Keys that were already there when the program asked were taken without
    // a frame; the frame before the pause went out, then none until the next wait.
    EXPECT_EQ(frames_after[7], frames_after[0]);
    EXPECT_EQ(frames_after[8], frames_after[7] + 1);
    EXPECT_EQ(frames_after[9], frames_after[8]);
    EXPECT_FALSE(plat::kbhit());
    EXPECT_EQ(hb.frames(), frames_after[9] + 1);
}

TEST_F(headless_test, ALongBurstStillShowsAFrameAboutThirtyTimesASecond) {
    // Work of 1 ms a key on the virtual clock: 1000 keys are one second.
    hb.type(std::string(1000, 'x'));
    int before = hb.frames();
    for (int i = 0; i < 1000; ++i) {
        draw_key(plat::read_keystroke(), i);
        hb.sleep_ms(1);
    }
    int shown = hb.frames() - before;
    EXPECT_GE(shown, 25);
    EXPECT_LE(shown, 35);
}

TEST_F(headless_test, MouseReportsChangeTheMouseStatusOneAtATime) {
    hb.mouse(1, 2, 68).wait(400).mouse(0, 2, 68);
    auto first = plat::mouse_read();
    EXPECT_EQ(first.buttons, 1);
    EXPECT_EQ(first.row, 2);
    EXPECT_EQ(first.col, 68);
    int held = 0;
    while (plat::mouse_read().buttons & 1) {
        ++held;
        plat::pause_until_key(200);
    }
    EXPECT_EQ(held, 2);
}

TEST_F(headless_test, ExitingAProgramUnwindsToTheTest) {
    try {
        plat::exit_program(3);
        FAIL();
    } catch (const plat::program_ended& e) {
        EXPECT_EQ(e.status, 3);
    }
}

}  // namespace
