#include "formatter/screens/run_command.h"

#include <cstdint>
#include <string>

#include "formatter/conversion/convert_listing.h"
#include "formatter/fenk_globals.h"
#include "formatter/screens/conversion_windows.h"
#include "formatter/screens/header_strip.h"
#include "formatter/screens/menu_bar.h"
#include "platform/pc/colours.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/keystroke.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/file_picker.h"
#include "platform/window_kit/hot_keys.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

constexpr kit::rect picker_window{8, 20, 16, 60};

void back_to_menu_bar() {
    set_menu_hot_keys();
    kit::set_esc_allowed(false);
    kit::mouse_hide();
    kit::mouse_move(22, 58);
}

// Until the right button is down or a key is waiting; the key is left for
// the menu bar.
void wait_for_key_or_right_button() {
    for (;;) {
        if (plat::kbhit_no_wait()) return;
        plat::mouse_status s = kit::mouse_status();
        if (s.buttons & plat::mouse_right) return;
    }
}

}  // namespace

void run_command() {
    kit::set_esc_allowed(true);
    kit::remove_all_hot_keys();

    kit::open_window(picker_window, 0, attr(light_blue, brown), attr(light_cyan, brown));
    kit::add_shadow(attr(light_grey, black));
    kit::mouse_vertical_range(5, plat::screen_rows - 1);
    std::string chosen = kit::file_picker(picker_window.top, picker_window.left, picker_window.bottom,
                                          picker_window.right, 0, attr(light_blue, brown), attr(light_cyan, brown),
                                          attr(light_red, blue), 1, state.pick_spec, nullptr);
    bool picked = !chosen.empty();
    state.current_listing = chosen;
    kit::close_window();
    kit::mouse_vertical_range(0, plat::screen_rows - 1);

    int strip = 0;
    if (picked && session_defaults.Header_Check) {
        strip = header_strip_screen(state.current_listing);
        kit::mouse_hide();
    }
    if (!picked || strip == -1) {
        back_to_menu_bar();
        return;
    }

    open_processing_windows(state.current_listing);
    conversion_result result = run_conversion(state.current_listing);
    kit::close_window();
    kit::close_window();
    // The result shows Write_Mask in upper case; the mask itself keeps its
    // case, since it names the files of later conversions.
    show_result_window(state.current_listing, result);

    kit::set_esc_allowed(true);
    kit::mouse_show();
    wait_for_key_or_right_button();

    kit::close_window();
    kit::set_esc_allowed(false);
    set_menu_hot_keys();
}

}  // namespace fenk
