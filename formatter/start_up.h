// FENK's start-up steps before anything is shown: the drive scan, the home
// directory and Write_Path, and the help text.
#pragma once
#include <string>

namespace fenk {

// Fills the drive list, the current drive index, the drive indicator and the
// pick spec.
void scan_drives();
// Unscrambles and loads the help text, in memory. On failure prints the
// start-up message (on standard output, or standard error from a script) and
// returns the exit code; returns -1000 on success.
int prepare_help_text();
// The whole start-up (settings, drives, home directory, help); returns the
// exit code of a failure or -1000 when FENK can go on.
int start_up_fenk();

constexpr int start_up_ok = -1000;

}  // namespace fenk
