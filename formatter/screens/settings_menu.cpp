#include "formatter/screens/settings_menu.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/three_d_box.h"
#include "formatter/screens/settings_values.h"
#include "platform/pc/clock.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/menus.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

namespace {

constexpr int settings_help_line = 49;
constexpr int effect_windows = 24;

void open_settings_items() { draw_3d_box(9, 17, 18, 41, 15, 8, 7, 1); }

std::string item_text(const char* label) {
    return kit::format(" %s\304\304\304\304\304\304%c", label, 16);
}

void define_settings_items() {
    kit::menu_begin(8, 16, 17, 40, 0, 9, 14, open_settings_items);
    kit::menu_item(0, 0, item_text("Header_Check   ").c_str(), 'H', 10, 0, toggle_header_check, 0, 0);
    kit::menu_item(1, 0, item_text("Delete_Start   ").c_str(), 'S', 11, 0, step_delete_start, 0, 0);
    kit::menu_item(2, 0, item_text("Delete_Count   ").c_str(), 'C', 12, 0, step_delete_count, 0, 0);
    kit::menu_item(3, 0, item_text("Read_Mask      ").c_str(), 'R', 13, 0, enter_read_mask, 0, 0);
    kit::menu_item(4, 0, item_text("Write_Mask     ").c_str(), 'W', 14, 0, enter_write_mask, 0, 0);
    kit::menu_item(5, 0, item_text("No Delete      ").c_str(), 'N', 15, 0, toggle_no_delete, 0, 0);
    std::string rule = " " + std::string(21, '\304') + "  ";
    kit::menu_item(6, 0, rule.c_str(), 'P', 16, 0, nullptr, 0, 0);
    kit::menu_item(7, 0, item_text("Write_Path     ").c_str(), 'P', 17, 0, enter_write_path, 0, 0);
    kit::disable_item(16);
    kit::menu_end(10, kit::menu_vertical, 0, 1, 0x7E, 0x7F, 0x74, 0x31);
}

}  // namespace

void settings_menu() {
    kit::set_esc_allowed(true);
    state.help_start_line = settings_help_line;
    int background = kit::text_background();
    kit::set_text_background(7);

    // The panel grows out of the middle of the screen.
    int opened = 0;
    for (int k = 0; k < effect_windows; ++k) {
        if (!kit::open_window(6, 38 - k, 18, 40 + k, 0, 0x79, 0x7E)) break;
        kit::add_shadow(7);
        ++opened;
        plat::sleep_milliseconds(4);
    }

    kit::print("\033A%c        Toggle Session Defaults: [return]", 0x7F);
    write_all_setting_values();
    draw_3d_box(9, 45, 16, 51, 8, 15, 7, 0);

    define_settings_items();
    kit::menu_run();

    for (; opened > 1; --opened) kit::close_window();
    kit::delay(4);
    if (opened == 1) kit::close_window();
    state.help_start_line = 0;
    kit::set_esc_allowed(false);
    kit::set_text_background(background);
}

}  // namespace fenk
