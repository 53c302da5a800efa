#include "platform/window_kit/text_output.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"

using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

class text_output_test : public ::testing::Test {
protected:
    void SetUp() override { testing_support::reset_platform(); }
};

TEST_F(text_output_test, WritesAtOneBasedPositionsInColourOnBackground) {
    kit::set_text_colour(12);
    kit::set_text_background(3);
    kit::write_text(3, 4, "H");
    EXPECT_EQ(screen_text(2, 3, 1), "H");
    EXPECT_EQ(screen_attr(2, 3), 0x3C);
    kit::set_text_colour(16 + 14);  // blinking yellow
    kit::write_text(1, 1, "x");
    EXPECT_EQ(screen_attr(0, 0), 0x80 | 0x3E);
}

TEST_F(text_output_test, AreaPositionsAreRelativeAndLongLinesAreCutWithoutWrap) {
    kit::set_text_area(8, 6, 20, 75);
    kit::set_line_wrap(false);
    kit::write_text(1, 1, std::string(80, 'a'));
    EXPECT_EQ(screen_text(7, 5, 70), std::string(70, 'a'));
    EXPECT_EQ(screen_text(7, 75, 1), " ");
    EXPECT_EQ(screen_text(8, 5, 1), " ");
}

TEST_F(text_output_test, ScrollingMovesOnlyTheArea) {
    kit::set_text_area(2, 2, 4, 5);
    kit::write_text(1, 1, "one");
    kit::write_text(2, 1, "two");
    kit::write_text(3, 1, "six");
    kit::scroll_text_area_up(1);
    EXPECT_EQ(screen_text(1, 1, 3), "two");
    EXPECT_EQ(screen_text(3, 1, 3), "   ");
    kit::scroll_text_area_down(1);
    EXPECT_EQ(screen_text(1, 1, 3), "   ");
    EXPECT_EQ(screen_text(2, 1, 3), "two");
}

}  // namespace
