/*
 * Turns cells of the text screen into strings and attributes that tests can compare, and puts the
 * state shared by the platform and window kit back between runs.
 */
#include "support/screen_text.h"

#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/kit_input.h"
#include "platform/window_kit/menus.h"
#include "platform/window_kit/pending_keys.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace testing_support {

std::string screen_text(int row, int col, int count) {
    std::string s;
    // Stops at the right edge: five cells asked for from screen_cols - 2 give two characters. The
    // row is passed on unchecked.
    for (int c = col; c < col + count && c < plat::screen_cols; ++c) s += static_cast<char>(plat::get_cell(row, c).ch);
    return s;
}

std::string screen_row(int row) { return screen_text(row, 0, plat::screen_cols); }

std::uint8_t screen_attr(int row, int col) { return plat::get_cell(row, col).attr; }

void reset_platform() {
    plat::reset_screen();
    plat::reset_keyboard();
    plat::reset_mouse();
    kit::reset_windows();
    kit::reset_text_output();
    kit::clear_pending_keys();
    kit::reset_kit_input();
    kit::reset_menus();
}

}  // namespace testing_support
