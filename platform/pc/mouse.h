// The mouse driver: buttons, position in text cells, pointer and ranges.
#pragma once

namespace plat {

struct mouse_status {
    int buttons = 0;  // 1 left, 2 right, 4 middle
    int row = 0;      // 0-based
    int col = 0;
};

bool mouse_reset();  // driver present?
void mouse_show();
void mouse_hide();
bool mouse_visible();
void mouse_move(int row, int col);
mouse_status mouse_read();                // takes pending input, never blocks for long
mouse_status mouse_wait(int timeout_ms);  // waits up to timeout_ms for input, then as mouse_read
void mouse_vertical_range(int first_row, int last_row);
// Called by the keyboard layer with each mouse report from the backend.
void mouse_report_arrived(int buttons, int row, int col);
void reset_mouse();
// Buttons as last reported, without taking new input.
int mouse_read_state_buttons();

}  // namespace plat
