// The main loop: redraw what the last command asked for, read a key, map it to
// a command and run the command's routine on the current window.
#pragma once
namespace jex {

// When set, called between commands (before the first one, and after every
// key the main loop has handled): tests watch the editor's state there.
extern void (*command_observer)();

// Runs until a command sets quit_requested; then clears the screen and puts
// the cursor at the top left corner.
void run_editor();

}  // namespace jex
