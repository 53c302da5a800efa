#include "platform/terminal/terminal_render.h"

#include <gtest/gtest.h>

#include "platform/pc/cp437.h"

namespace {

TEST(terminal_render, ColoursMapPcNumbersToAnsiAndBlink) {
    EXPECT_EQ(plat::sgr_for_attribute(0x4E, false), "0;93;41");    // yellow on red
    EXPECT_EQ(plat::sgr_for_attribute(0x17, false), "0;37;44");    // white-ish on blue
    EXPECT_EQ(plat::sgr_for_attribute(0x9A, false), "0;92;44;5");  // blinking
    EXPECT_EQ(plat::sgr_for_attribute(0x70, true), "0;7");         // monochrome reverse
    EXPECT_EQ(plat::sgr_for_attribute(0x0F, true), "0;1");
    EXPECT_EQ(plat::sgr_for_attribute(0x01, true), "0;4");
    EXPECT_EQ(plat::sgr_for_attribute(0x07, true), "0");
}

TEST(terminal_render, AHighlightThatWouldLookLikeItsSurroundingsIsReverseInMonochrome) {
    struct highlight_case {
        std::uint8_t bar, around;
        bool monochrome;
        std::uint8_t shown;
    } cases[] = {
        {0x1C, 0x6B, true, 0x78},   // both bold: reverse and bold
        {0x12, 0x43, true, 0x70},   // both normal: reverse
        {0x9C, 0xEB, true, 0xF8},   // blinking beside blinking stays so
        {0x1C, 0x6B, false, 0x1C},  // colour shows them apart
        {0x17, 0x1F, true, 0x17},   // normal beside bold: apart already
        {0x70, 0x07, true, 0x70},   // reverse beside normal
        {0x6B, 0x6B, true, 0x6B},   // no highlight at all
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.bar) << " by " << int(c.around));
        EXPECT_EQ(plat::highlight_attribute(c.bar, c.around, c.monochrome), c.shown);
    }
}

TEST(terminal_render, OnlyChangedCellsAreSentAndControlBytesShowAsGlyphs) {
    plat::text_screen s;
    plat::render_state state;
    std::string first = plat::render_frame(s, state);
    EXPECT_NE(first.find("\x1b[2J"), std::string::npos);
    EXPECT_TRUE(plat::render_frame(s, state).empty());

    s.cells[3][10] = {0x1B, 0x07};  // an escape byte in a file shows as ←
    s.cells[3][11] = {0x10, 0x07};
    std::string diff = plat::render_frame(s, state);
    EXPECT_NE(diff.find("\x1b[4;11H"), std::string::npos);
    EXPECT_NE(diff.find(std::string(plat::cp437_utf8(0x1B)) + std::string(plat::cp437_utf8(0x10))), std::string::npos);
}

TEST(terminal_render, ASmallerTerminalGetsWhatFits) {
    plat::text_screen s;
    s.cells[24][79] = {'X', 0x07};
    s.cells[5][5] = {'Y', 0x07};
    plat::render_state state;
    state.term_rows = 10;
    state.term_cols = 40;
    std::string out = plat::render_frame(s, state);
    EXPECT_EQ(out.find('X'), std::string::npos);
    EXPECT_NE(out.find('Y'), std::string::npos);
}

TEST(terminal_render, AScreenOfOtherHeightIsDrawnWhole) {
    plat::text_screen s;
    s.rows = 40;
    s.cells[39][0] = {'Z', 0x07};
    plat::render_state state;
    state.term_rows = 40;
    plat::render_frame(s, state);
    EXPECT_TRUE(plat::render_frame(s, state).empty());
    s.rows = 30;  // fewer rows: the terminal is cleared and drawn again
    std::string out = plat::render_frame(s, state);
    EXPECT_NE(out.find("\x1b[2J"), std::string::npos);
    EXPECT_NE(out.find("\x1b[30;1H"), std::string::npos);
    EXPECT_EQ(out.find("\x1b[31;1H"), std::string::npos);
    EXPECT_EQ(out.find('Z'), std::string::npos);
    s.cursor_row = 35;
    EXPECT_EQ(plat::render_cursor(s, state), "\x1b[?25l");  // below the screen
}

TEST(terminal_render, CursorShapesBecomeUnderlineOrBlock) {
    plat::text_screen s;
    plat::render_state state;
    s.cursor_row = 2;
    s.cursor_col = 4;
    s.cursor_shape = 0x0607;
    EXPECT_EQ(plat::render_cursor(s, state), "\x1b[3;5H\x1b[4 q\x1b[?25h");
    s.cursor_shape = 0x070B;
    EXPECT_EQ(plat::render_cursor(s, state), "\x1b[3;5H\x1b[2 q\x1b[?25h");
    s.cursor_shape = 0x2000;
    EXPECT_EQ(plat::render_cursor(s, state), "\x1b[?25l");
}

TEST(cp437, EveryByteHasAGlyphAndTheGlyphsMapBack) {
    for (int b = 1; b < 256; ++b) {
        SCOPED_TRACE(b);
        EXPECT_FALSE(plat::cp437_utf8(static_cast<std::uint8_t>(b)).empty());
        EXPECT_EQ(plat::cp437_from_codepoint(plat::cp437_codepoint(static_cast<std::uint8_t>(b))), b);
    }
    EXPECT_EQ(plat::cp437_utf8(0xC4), "\u2500");
    EXPECT_EQ(plat::cp437_from_codepoint(U'\u00e9'), 0x82);
}

}  // namespace
