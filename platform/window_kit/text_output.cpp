/*
 * Writes coloured text into a rectangular area of the text screen. The colours, area and wrap flag
 * live in one shared state that the setters change and the output calls read, so they must be set
 * before the output they are meant for. No text position is kept between calls: write_text is
 * given its start each time, and scrolls the area itself when wrapped text runs off the bottom.
 */
#include "platform/window_kit/text_output.h"

#include <algorithm>

#include "platform/pc/colours.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/frame.h"

namespace kit {

namespace {

struct text_output_state {
    int colour = 7;
    int background = 0;
    int top = 1, left = 1, bottom = plat::screen_rows, right = plat::screen_cols;  // 1-based
    bool wrap = true;
};

text_output_state out;

// Colour 20 is foreground 4 plus the blink bit 0x80; the background is cut to three bits.
std::uint8_t current_attr() {
    int a = plat::attr(out.colour & 0x0F, out.background & 7);
    if (out.colour & 16) a |= 0x80;
    return static_cast<std::uint8_t>(a);
}

}  // namespace

void set_text_colour(int colour) { out.colour = colour; }
int text_colour() { return out.colour; }
void set_text_background(int colour) { out.background = colour; }
int text_background() { return out.background; }

void write_text(int row, int col, std::string_view text) {
    int width = out.right - out.left + 1;
    int height = out.bottom - out.top + 1;
    auto attr = current_attr();
    for (unsigned char ch : text) {
        // Testing before the write lets text end exactly at the right edge without wrapping or
        // scrolling.
        if (col > width) {
            if (!out.wrap) break;
            col = 1;
            ++row;
        }
        if (row > height) {
            if (!out.wrap) break;
            scroll_text_area_up(1);
            row = height;
        }
        // Area origin and position both count from 1, hence the 2: top 5, row 1 is screen row 4.
        if (row >= 1 && col >= 1) plat::put_cell(out.top + row - 2, out.left + col - 2, ch, attr);
        ++col;
    }
    plat::present_if_due();
}

void write_char(int row, int col, unsigned char ch) {
    char c = static_cast<char>(ch);
    write_text(row, col, std::string_view(&c, 1));
}

void set_text_area(int top, int left, int bottom, int right) {
    // Top and left are settled first, because they are the lower bounds for bottom and right; the
    // area keeps at least one cell.
    out.top = std::clamp(top, 1, plat::screen_rows);
    out.left = std::clamp(left, 1, plat::screen_cols);
    out.bottom = std::clamp(bottom, out.top, plat::screen_rows);
    out.right = std::clamp(right, out.left, plat::screen_cols);
}

void scroll_text_area_up(int lines) {
    plat::scroll_rect_up(out.top - 1, out.left - 1, out.bottom - 1, out.right - 1, lines,
                         plat::attr(out.colour & 0x0F, out.background & 7));
}

void scroll_text_area_down(int lines) {
    plat::scroll_rect_down(out.top - 1, out.left - 1, out.bottom - 1, out.right - 1, lines,
                           plat::attr(out.colour & 0x0F, out.background & 7));
}

void set_line_wrap(bool on) { out.wrap = on; }

void reset_text_output() { out = text_output_state{}; }

}  // namespace kit
