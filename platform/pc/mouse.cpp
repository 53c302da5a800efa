/*
 * Holds the mouse's buttons, cell and visibility in one shared state. Reports reach it through
 * mouse_report_arrived while pump_input runs, so mouse_read and mouse_wait pump first and then
 * return what is stored. With a keystroke queued, pump_input returns at once and the stored state
 * stays as it was.
 */
#include "platform/pc/mouse.h"

#include <algorithm>

#include "platform/pc/keyboard.h"
#include "platform/pc/text_screen.h"

namespace plat {

namespace {

struct mouse_driver {
    int buttons = 0;
    int row = 0;
    int col = 0;
    int visible = 0;  // show/hide nest as with the mouse driver: shown when above 0
    int first_row = 0;
    int last_row = screen_rows - 1;
};

mouse_driver m;

}  // namespace

int mouse_read_state_buttons() { return m.buttons; }

bool mouse_reset() {
    m = mouse_driver{};
    return true;
}

// The count stops at 1, but hides go on below 0: after two hides from 1, two shows are needed.
void mouse_show() {
    if (m.visible < 1) ++m.visible;
}
void mouse_hide() { --m.visible; }
bool mouse_visible() { return m.visible > 0; }

void mouse_move(int row, int col) {
    m.row = std::clamp(row, m.first_row, m.last_row);
    m.col = std::clamp(col, 0, screen_cols - 1);
}

mouse_status mouse_read() {
    pump_input(idle_poll_wait(), true);
    return {m.buttons, m.row, m.col};
}

mouse_status mouse_wait(int timeout_ms) {
    pump_input(timeout_ms, true);
    return {m.buttons, m.row, m.col};
}

// Accepts the rows in either order and pulls the pointer into the new range.
void mouse_vertical_range(int first_row, int last_row) {
    m.first_row = std::clamp(std::min(first_row, last_row), 0, screen_rows - 1);
    m.last_row = std::clamp(std::max(first_row, last_row), 0, screen_rows - 1);
    m.row = std::clamp(m.row, m.first_row, m.last_row);
}

void mouse_report_arrived(int buttons, int row, int col) {
    m.buttons = buttons;
    m.row = std::clamp(row, m.first_row, m.last_row);
    m.col = std::clamp(col, 0, screen_cols - 1);
}

void reset_mouse() { m = mouse_driver{}; }

}  // namespace plat
