/*
 * Puts up the four-item menu and hands control to the kit's menu loop, which calls the routine of
 * the chosen item. While the loop runs, Help and Disk are reached by two side routes: the hot keys
 * from set_menu_hot_keys, and mouse_button_check, installed as the idle hook. The hot keys and the
 * Esc setting are shared kit state, so a command that changes them has to put them back before it
 * returns to the menu.
 */
#include "formatter/screens/menu_bar.h"

#include "formatter/fenk_exit.h"
#include "formatter/screens/disk_command.h"
#include "formatter/screens/editor_launch.h"
#include "formatter/screens/help_viewer.h"
#include "formatter/screens/run_command.h"
#include "formatter/screens/settings_menu.h"
#include "formatter/screens/three_d_box.h"
#include "platform/pc/colours.h"
#include "platform/pc/keystroke.h"
#include "platform/window_kit/hot_keys.h"
#include "platform/window_kit/kit_input.h"
#include "platform/window_kit/menus.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

// The menu window's rectangle (1, 69, 6, 76) with one added to each number, since boxes count from
// 1 and kit windows from 0.
constexpr box_place menu_bar_box{2, 70, 7, 77};

void open_menu_bar() {
    draw_3d_box(menu_bar_box, dark_grey, white, brown, single_line);
    kit::add_shadow(attr(light_grey, black));
}

void exit_item() { fenk_exit(); }

}  // namespace

void set_menu_hot_keys() {
    // The high byte is the scan code and the low byte the character, so each letter needs one
    // entry per case.
    kit::set_hot_key(0x2368, help_viewer);   // h
    kit::set_hot_key(0x2348, help_viewer);   // H
    kit::set_hot_key(0x2064, disk_command);  // d
    kit::set_hot_key(0x2044, disk_command);  // D
}

void mouse_button_check() {
    kit::mouse_show();
    plat::mouse_status s = kit::mouse_status();
    // A left click at row 2, column 10 runs disk_command; column 7 lies in neither range and does
    // nothing.
    if (!(s.buttons & plat::mouse_left) || s.row < 1 || s.row > 3) return;
    if (s.col >= 1 && s.col <= 6)
        help_viewer();
    else if (s.col >= 8 && s.col <= 13)
        disk_command();
}

void run_menu_bar() {
    set_menu_hot_keys();
    kit::set_idle_hook(mouse_button_check);
    kit::set_esc_allowed(false);
    kit::menu_begin(1, 69, 6, 76, 0, attr(light_blue, brown), attr(yellow, brown), open_menu_bar);
    kit::menu_item(0, 0, " Exit ", 'E', 20, 0, exit_item, 0, 0);
    kit::menu_item(1, 0, " Menu ", 'M', 21, 0, settings_menu, 0, 0);
    kit::menu_item(2, 0, " Run: ", 'R', 22, 0, run_command, 0, 0);
    kit::menu_item(3, 0, " ediT ", 'T', 23, 0, editor_launch, 0, 0);
    kit::menu_end(21, kit::menu_vertical, 0, 1, attr(yellow, cyan), attr(white, cyan), attr(light_grey, black),
                  attr(blue, light_grey));
    kit::menu_run();  // Esc is not allowed here: only Exit leaves
    fenk_exit();      // (the menu window could not be opened)
}

}  // namespace fenk
