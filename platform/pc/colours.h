// The 16 colours of the PC text screen and the attribute byte made of a
// foreground and a background colour (bit 7, blink, is left to callers).
#pragma once
#include <cstdint>

namespace plat {
inline namespace pc_colours {

enum pc_colour : int {
    black = 0,
    blue = 1,
    green = 2,
    cyan = 3,
    red = 4,
    magenta = 5,
    brown = 6,
    light_grey = 7,
    dark_grey = 8,
    light_blue = 9,
    light_green = 10,
    light_cyan = 11,
    light_red = 12,
    light_magenta = 13,
    yellow = 14,
    white = 15,
};

// The attribute byte: background in the high nibble, foreground in the low.
constexpr std::uint8_t attr(int fg, int bg) { return static_cast<std::uint8_t>(bg << 4 | fg); }

static_assert(attr(white, blue) == 0x1F);

}  // namespace pc_colours
}  // namespace plat
