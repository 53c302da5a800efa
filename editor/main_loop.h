// The main loop: redraw what the last command asked for, read a key, map it to
// a command and run the command's routine on the current window.
#pragma once
namespace jex {

// Runs until a command sets quit_requested; then clears the screen and puts
// the cursor at the top left corner.
void run_editor();

}  // namespace jex
