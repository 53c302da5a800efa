#include "platform/window_kit/windows.h"

#include <gtest/gtest.h>

#include "platform/pc/text_screen.h"
#include "support/screen_text.h"

using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

class window_kit_test : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::reset_platform();
        for (int r = 0; r < plat::screen_rows; ++r) plat::fill_cells(r, 0, plat::screen_cols, '.', 0x07);
    }
};

TEST_F(window_kit_test, OpenDrawsBorderAndInsideAndCloseGivesBackWhatItCovered) {
    ASSERT_GT(kit::open_window(12, 15, 14, 65, 0, 9, 2), 0);
    kit::add_shadow(7);
    EXPECT_EQ(plat::get_cell(12, 15).ch, 218);
    EXPECT_EQ(plat::get_cell(12, 65).ch, 191);
    EXPECT_EQ(plat::get_cell(14, 15).ch, 192);
    EXPECT_EQ(plat::get_cell(13, 15).ch, 179);
    EXPECT_EQ(screen_attr(12, 20), 9);
    EXPECT_EQ(screen_text(13, 16, 3), "   ");
    EXPECT_EQ(screen_attr(13, 16), 2);
    // Shadow: two columns right from the second row, one row below from the third column.
    EXPECT_EQ(screen_attr(13, 66), 7);
    EXPECT_EQ(screen_attr(13, 67), 7);
    EXPECT_EQ(screen_attr(12, 66), 0x07);
    EXPECT_EQ(screen_attr(15, 17), 7);
    EXPECT_EQ(plat::get_cell(15, 17).ch, '.');  // a shadow keeps the characters
    kit::close_window();
    for (int r = 11; r <= 16; ++r) EXPECT_EQ(screen_text(r, 10, 60), std::string(60, '.')) << r;
    EXPECT_EQ(kit::window_count(), 0);
}

TEST_F(window_kit_test, StackedWindowsCloseInTurn) {
    kit::open_window(0, 0, 24, 79, 0, 0x39, 0x32);
    kit::open_window(10, 10, 12, 30, 0, 9, 10);
    kit::close_window();
    EXPECT_EQ(plat::get_cell(11, 12).attr, 0x32);
    kit::close_all_windows();
    EXPECT_EQ(screen_text(11, 12, 1), ".");
}

TEST_F(window_kit_test, PrintHonoursAttributeAndBlinkEscapesAndPlaceholders) {
    kit::open_window(12, 3, 14, 19, 0, 9, 10);
    kit::print(" Read: \033A%c%d\033A%c", 0x34, 1234, 0x0D);
    EXPECT_EQ(screen_text(13, 4, 11), " Read: 1234");
    EXPECT_EQ(screen_attr(13, 4), 10);
    EXPECT_EQ(screen_attr(13, 11), 0x34);
    kit::clear_window(10);
    kit::print("\033LParsing...\033L");
    EXPECT_EQ(screen_text(13, 4, 10), "Parsing...");
    EXPECT_EQ(screen_attr(13, 4), 0x0D | 0x80);
    EXPECT_EQ(kit::window_attr(), 0x0D);
}

TEST_F(window_kit_test, PrintWrapsAndScrollsInsideTheWindow) {
    kit::open_window(5, 5, 8, 10, 0, 7, 7);  // inside: 2 rows of 4 columns
    kit::print("abcdefgh");
    EXPECT_EQ(screen_text(6, 6, 4), "abcd");
    EXPECT_EQ(screen_text(7, 6, 4), "efgh");
    kit::print("ij");
    EXPECT_EQ(screen_text(6, 6, 4), "efgh");
    EXPECT_EQ(screen_text(7, 6, 4), "ij  ");
    kit::print("\nxy");
    EXPECT_EQ(screen_text(7, 6, 4), "xy  ");
}

TEST_F(window_kit_test, CentreTextCentresOnTheRowAndCutsWhatDoesNotFit) {
    kit::open_window(12, 21, 14, 71, 0, 9, 10);  // 49 columns inside
    kit::centre_text(0, 11, "Processing: LIST.");
    EXPECT_EQ(screen_text(13, 22 + 16, 17), "Processing: LIST.");
    EXPECT_EQ(screen_attr(13, 22 + 16), 11);
    kit::centre_text(0, 11, std::string(60, 'x'));
    EXPECT_EQ(screen_text(13, 22, 49), std::string(49, 'x'));
    EXPECT_EQ(plat::get_cell(13, 71).ch, 179);
}

TEST_F(window_kit_test, HiddenCursorComesBackWithItsShape) {
    plat::set_cursor_shape(0x0607);
    kit::hide_cursor();
    EXPECT_TRUE(plat::cursor_hidden());
    kit::show_cursor();
    EXPECT_EQ(plat::screen().cursor_shape, 0x0607);
}

TEST_F(window_kit_test, SaveAndRestoreScreen) {
    auto copy = kit::save_screen();
    plat::put_cell(3, 3, 'X', 0x4E);
    plat::set_cursor_position(9, 9);
    kit::restore_screen(std::move(copy));
    EXPECT_EQ(screen_text(3, 3, 1), ".");
    EXPECT_EQ(plat::screen().cursor_row, 0);
}

TEST_F(window_kit_test, RefusesWindowsOffTheScreen) {
    EXPECT_EQ(kit::open_window(20, 0, 25, 10, 0, 7, 7), 0);
    EXPECT_NE(kit::last_error(), 0);
    EXPECT_EQ(kit::window_count(), 0);
}

}  // namespace
