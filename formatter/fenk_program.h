// FENK's program entry: start-up, then command-line mode with arguments or
// interactive mode without.
#pragma once

namespace fenk {

using screen_opener = void (*)();

// Runs FENK. `open_screen` takes over the terminal once start-up has passed
// (null: the backend in place is used). Returns the exit code of the paths
// that end without the exit routine.
int fenk_main(int argc, char** argv, screen_opener open_screen);

}  // namespace fenk
