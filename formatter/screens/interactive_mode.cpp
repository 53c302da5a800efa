/*
 * Saves the screen before drawing anything, then hides the mouse pointer while the main screen is
 * painted and hands control to the menu bar. If the save fails, the message stays until a key is
 * pressed and FENK leaves through fenk_exit.
 */
#include "formatter/screens/interactive_mode.h"

#include "formatter/fenk_exit.h"
#include "formatter/screens/main_screen.h"
#include "formatter/screens/menu_bar.h"
#include "platform/pc/keyboard.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/windows.h"

namespace fenk {

void run_interactive_mode() {
    if (!set_up_screen()) {
        kit::print("Memory allocation error!\n");
        plat::read_keystroke();
        fenk_exit();
    }
    kit::set_mouse_support(kit::mouse_full_support);
    kit::hide_cursor();
    kit::mouse_hide();
    draw_main_screen();
    kit::mouse_show();
    run_menu_bar();
}

}  // namespace fenk
