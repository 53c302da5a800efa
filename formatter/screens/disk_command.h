// The Disk command: the next available drive becomes the current one, so the
// file pickers start on it; and the drive step of the drive round, the same
// change without the button.
#pragma once

namespace fenk {

// Makes the next drive of the drive list current (in letter order, wrapping)
// and updates the drive indicator and the pick spec. Draws nothing.
void step_to_next_drive();
// Hot key and mouse command: the step, the Disk button pressed, the new
// drive indicator.
void disk_command();
// The step, a pause of 200 milliseconds, the new drive indicator.
void drive_step();

}  // namespace fenk
