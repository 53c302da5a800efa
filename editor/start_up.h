// The editor's frame: setting up the screen and the text pool, opening the
// first file (named on the command line or asked for) and running the main
// loop.
#pragma once

namespace jex {

// Screen, pool and the initial state; a pool that cannot be had is fatal.
void init_editor();
// Opens the first file, then runs the main loop until the last window is
// closed. Without a first file the main loop is skipped.
void start_editor();

}  // namespace jex
