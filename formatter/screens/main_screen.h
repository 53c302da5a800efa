// FENK's main screen, shown in both modes, and its screen set-up.
#pragma once

namespace fenk {

// Saves the screen and cursor FENK found, hides the cursor and sets up the
// mouse. Returns false (after saying so) when the screen cannot be saved.
bool set_up_screen();
// The full-screen window with its panels, buttons, title and usage text.
void draw_main_screen();
// Writes the drive indicator ("►C:◄") under the Disk button.
void draw_drive_indicator();

}  // namespace fenk
