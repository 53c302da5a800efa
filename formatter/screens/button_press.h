// The Help and Disk buttons of the main screen, drawn pressed for a moment
// and raised again.
#pragma once

namespace fenk {

void press_help_button();
void press_disk_button();

}  // namespace fenk
