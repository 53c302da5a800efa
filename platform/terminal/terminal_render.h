// Turns the text screen into the bytes that show it on a terminal: only the
// cells that changed since the last frame, in one synchronized update.
#pragma once
#include <string>

#include "platform/pc/text_screen.h"

namespace plat {

struct render_state {
    cell shown[max_screen_rows][screen_cols];  // what the terminal shows now
    bool valid = false;                        // false: everything is redrawn
    int screen_rows_shown = screen_rows;       // the screen's row count when it was last drawn
    int term_rows = screen_rows;               // the terminal's size
    int term_cols = screen_cols;
    bool monochrome = false;
};

// The SGR parameters for a PC attribute ("0;1;37;44").
std::string sgr_for_attribute(std::uint8_t attr, bool monochrome);
// The attribute a highlight (a bar, a chosen field) is shown with beside
// `around`: itself, or reverse video on a monochrome screen where the two
// differ only in hue and would look the same (a bright highlight stays
// bright: reverse and bold).
std::uint8_t highlight_attribute(std::uint8_t attr, std::uint8_t around, bool monochrome);
// Bytes that bring the terminal from `state` to `s` (empty when nothing
// changed); updates `state`.
std::string render_frame(const text_screen& s, render_state& state);
// The cursor part alone: position, visibility and shape.
std::string render_cursor(const text_screen& s, const render_state& state);

}  // namespace plat
