/*
 * Saves the screen FENK found, then paints the main screen: panels and raised buttons first, their
 * words and the drive indicator next, the title and usage lines last. set_up_screen has to run
 * before the drawing, or the saved copy would hold FENK's own screen. The drive indicator is a
 * routine of its own because the Disk command redraws it after each step.
 */
#include "formatter/screens/main_screen.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/three_d_box.h"
#include "formatter/screens/usage_text.h"
#include "platform/pc/colours.h"
#include "platform/pc/mouse.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

bool set_up_screen() {
    state.saved_screen = kit::save_screen();
    if (!state.saved_screen) return false;
    kit::hide_cursor();
    plat::mouse_reset();
    return true;
}

void draw_drive_indicator() {
    kit::set_text_colour(blue);
    kit::set_text_background(light_grey);
    std::string text;
    // Characters 16 and 17 frame the drive name, so "C:" takes four cells from column 10 on.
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

// Builds a row of blanks, line characters and blanks: rule(24, 24, 12) is 60 characters long with
// the line in the middle.
std::string rule(int lead, int line, int trail) {
    return std::string(static_cast<std::size_t>(lead), ' ') +
           std::string(static_cast<std::size_t>(line), static_cast<char>(196)) +
           std::string(static_cast<std::size_t>(trail), ' ');
}

}  // namespace

void draw_main_screen() {
    kit::open_window(whole_screen, 0, attr(light_blue, cyan), attr(green, cyan));

    draw_3d_box(title_panel, dark_grey, white, cyan, single_line);
    draw_3d_box(text_panel, dark_grey, white, cyan, single_line);
    draw_3d_box(help_button, white, dark_grey, cyan, double_line);
    draw_3d_box(disk_button, white, dark_grey, cyan, double_line);

    kit::set_text_background(cyan);
    write_in(light_red, 3, 4, "H");
    write_in(yellow, 3, 5, "elp");
    write_in(light_red, 3, 10, "D");
    write_in(yellow, 3, 11, "isk");

    draw_drive_indicator();

    kit::set_window_cursor(1, 16);
    kit::print("\033A%c    FENK V2.14  BBS CD-DIRECTORY FORMATTER\n", attr(dark_grey, cyan));
    kit::print("\033A%c", attr(light_green, cyan));

    kit::set_window_cursor(5, 3);
    kit::print_text(rule(24, 24, 12));
    for (int i = 0; i < usage_line_count; ++i) {
        // Usage lines start on row 6 and the lower rule stands on row 20, which leaves room for
        // 14; a fifteenth (i = 14) would share the rule's row.
        kit::set_window_cursor(6 + i, 3);
        kit::print_text(usage_lines[i]);
    }
    kit::set_window_cursor(20, 3);
    kit::print_text(rule(24, 24, 14));

    plat::mouse_move(22, 58);
}

}  // namespace fenk
