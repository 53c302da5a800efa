// The main loop: redraw what the last command asked for, read a key, map it to
// a command and run the command's routine on the current window.
#pragma once
#include <cstdint>

namespace jex {

// Search indicator texts on the status line.
enum search_indicator : int { indicator_blank = 0, indicator_wrapped = 1, indicator_searching = 2 };

// One of the three ten-character indicator texts at column 67 of status_row.
void show_search_indicator(int index, std::uint8_t attr);

// When set, called between commands (before the first one, and after every
// key the main loop has handled): tests watch the editor's state there.
extern void (*command_observer)();

// Runs until a command sets quit_requested; then clears the screen and puts
// the cursor at the top left corner.
void run_editor();

}  // namespace jex
