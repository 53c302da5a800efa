#include "formatter/screens/main_screen.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/three_d_box.h"
#include "formatter/screens/usage_text.h"
#include "platform/pc/mouse.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

bool set_up_screen() {
    state.saved_screen = kit::save_screen();
    if (!state.saved_screen) return false;
    kit::hide_cursor();
    plat::mouse_reset();
    return true;
}

void draw_drive_indicator() {
    kit::set_text_colour(1);
    kit::set_text_background(7);
    std::string text;
    text += static_cast<char>(16);
    text += state.drive_indicator;
    text += static_cast<char>(17);
    kit::write_text(5, 10, text);
}

namespace {

void write_in(int colour, int row, int col, const char* text) {
    kit::set_text_colour(colour);
    kit::write_text(row, col, text);
}

std::string rule(int lead, int line, int trail) {
    return std::string(static_cast<std::size_t>(lead), ' ') +
           std::string(static_cast<std::size_t>(line), static_cast<char>(196)) +
           std::string(static_cast<std::size_t>(trail), ' ');
}

}  // namespace

void draw_main_screen() {
    kit::open_window(0, 0, 24, 79, 0, 0x39, 0x32);

    draw_3d_box(2, 16, 5, 65, 8, 15, 3, 0);  // title panel
    draw_3d_box(6, 4, 24, 77, 8, 15, 3, 0);  // text panel
    draw_3d_box(2, 3, 4, 8, 15, 8, 3, 1);    // Help button
    draw_3d_box(2, 9, 4, 14, 15, 8, 3, 1);   // Disk button

    kit::set_text_background(3);
    write_in(12, 3, 4, "H");
    write_in(14, 3, 5, "elp");
    write_in(12, 3, 10, "D");
    write_in(14, 3, 11, "isk");

    draw_drive_indicator();

    kit::set_window_cursor(1, 16);
    kit::print("\033A%c    FENK V2.14  BBS CD-DIRECTORY FORMATTER\n", 0x38);
    kit::print("\033A%c", 0x3A);

    kit::set_window_cursor(5, 3);
    kit::print_text(rule(24, 24, 12));
    for (int i = 0; i < usage_line_count; ++i) {
        kit::set_window_cursor(6 + i, 3);
        kit::print_text(usage_lines[i]);
    }
    kit::set_window_cursor(20, 3);
    kit::print_text(rule(24, 24, 14));

    plat::mouse_move(22, 58);
}

}  // namespace fenk
