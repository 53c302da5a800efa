/*
 * Shows the settings panel and runs its menu on top of a stack of windows opened for the growing
 * effect. The menu calls the item routines from settings_values.h, which change session_defaults
 * and redraw their own value, so no result comes back here. state.help_start_line points to the
 * settings part of the help while the panel is up and goes back to 0 afterwards. The values are
 * drawn before the menu starts; the windows are closed and the background colour is restored once
 * it ends.
 */
#include "formatter/screens/settings_menu.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/settings_values.h"
#include "formatter/screens/three_d_box.h"
#include "platform/pc/clock.h"
#include "platform/pc/colours.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/menus.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

constexpr int settings_help_line = 49;
constexpr int effect_windows = 24;

constexpr box_place settings_items_box{9, 17, 18, 41};
constexpr box_place settings_values_box{9, 45, 16, 51};

void open_settings_items() { draw_3d_box(settings_items_box, white, dark_grey, light_grey, double_line); }

// In code page 437, \304 is a horizontal line and character 16 a right-pointing arrowhead, so the
// item's text ends in an arrow towards the value column.
std::string item_text(const char* label) { return kit::format(" %s\304\304\304\304\304\304%c", label, 16); }

void define_settings_items() {
    kit::menu_begin(8, 16, 17, 40, 0, attr(light_blue, black), attr(yellow, black), open_settings_items);
    kit::menu_item(0, 0, item_text("Header_Check   ").c_str(), 'H', 10, 0, toggle_header_check, 0, 0);
    kit::menu_item(1, 0, item_text("Delete_Start   ").c_str(), 'S', 11, 0, step_delete_start, 0, 0);
    kit::menu_item(2, 0, item_text("Delete_Count   ").c_str(), 'C', 12, 0, step_delete_count, 0, 0);
    kit::menu_item(3, 0, item_text("Read_Mask      ").c_str(), 'R', 13, 0, enter_read_mask, 0, 0);
    kit::menu_item(4, 0, item_text("Write_Mask     ").c_str(), 'W', 14, 0, enter_write_mask, 0, 0);
    kit::menu_item(5, 0, item_text("No Delete      ").c_str(), 'N', 15, 0, toggle_no_delete, 0, 0);
    std::string rule = " " + std::string(21, '\304') + "  ";
    kit::menu_item(6, 0, rule.c_str(), 'P', 16, 0, nullptr, 0, 0);
    kit::menu_item(7, 0, item_text("Write_Path     ").c_str(), 'P', 17, 0, enter_write_path, 0, 0);
    // The dividing rule has no select routine and shares the letter P with Write_Path, so it is
    // disabled by its number, 16.
    kit::disable_item(16);
    kit::menu_end(10, kit::menu_vertical, 0, 1, attr(yellow, light_grey), attr(white, light_grey),
                  attr(red, light_grey), attr(blue, cyan));
}

}  // namespace

void settings_menu() {
    kit::set_esc_allowed(true);
    state.help_start_line = settings_help_line;
    int background = kit::text_background();
    kit::set_text_background(light_grey);

    // The panel grows out of the middle of the screen.
    int opened = 0;
    // Each window is one column wider on both sides: k = 0 covers columns 38 to 40, k = 23 columns
    // 15 to 63. A window that cannot be opened ends the growth, and opened counts those that must
    // be closed again.
    for (int k = 0; k < effect_windows; ++k) {
        if (!kit::open_window(6, 38 - k, 18, 40 + k, 0, attr(light_blue, light_grey), attr(yellow, light_grey))) break;
        kit::add_shadow(attr(light_grey, black));
        ++opened;
        plat::sleep_milliseconds(4);
    }

    kit::print("\033A%c        Toggle Session Defaults: [return]", attr(white, light_grey));
    write_all_setting_values();
    draw_3d_box(settings_values_box, dark_grey, white, light_grey, single_line);

    define_settings_items();
    kit::menu_run();

    // The first window is left for last and closes after a short delay. If none could be opened,
    // neither close runs.
    for (; opened > 1; --opened) kit::close_window();
    kit::delay(4);
    if (opened == 1) kit::close_window();
    state.help_start_line = 0;
    kit::set_esc_allowed(false);
    kit::set_text_background(background);
}

}  // namespace fenk
