// FENK without arguments: the main screen and the menu bar.
#pragma once

namespace fenk {

// Sets up the screen, draws the main screen and runs the menu bar until Exit
// ends FENK; does not return.
void run_interactive_mode();

}  // namespace fenk
