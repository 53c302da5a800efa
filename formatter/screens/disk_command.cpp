#include "formatter/screens/disk_command.h"

#include "formatter/fenk_globals.h"
#include "formatter/screens/button_press.h"
#include "formatter/screens/fenk_pause.h"
#include "formatter/screens/main_screen.h"
#include "platform/dos/drives.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/text_output.h"

namespace fenk {

void step_to_next_drive() {
    const int slots = static_cast<int>(state.drive_list.size());
    for (int n = 1; n <= slots; ++n) {
        int i = (state.current_drive_index + n) % slots;
        if (state.drive_list[static_cast<std::size_t>(i)].empty()) continue;
        state.current_drive_index = i;
        // A drive that was there at start-up stays chosen even when it
        // cannot be entered now; the picker then finds nothing on it.
        plat::set_current_drive(i + 1);
        state.drive_indicator = state.drive_list[static_cast<std::size_t>(i)];
        rebuild_pick_spec();
        return;
    }
}

namespace {

// The next drive, and its indicator redrawn after `between` (with the mouse
// pointer hidden and the text colours kept).
void show_next_drive(void (*between)()) {
    step_to_next_drive();
    int colour = kit::text_colour();
    int background = kit::text_background();
    kit::mouse_hide();
    between();
    draw_drive_indicator();
    kit::set_text_colour(colour);
    kit::set_text_background(background);
    kit::mouse_show();
}

}  // namespace

void disk_command() { show_next_drive(press_disk_button); }

void drive_step() {
    show_next_drive([] { fenk_pause(200); });
}

}  // namespace fenk
