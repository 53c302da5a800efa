// The real backend: a Linux terminal in raw mode on the alternate screen.
#pragma once
#include <memory>

#include "platform/terminal/backend.h"

namespace plat {

// Takes over the terminal on standard input and output and installs itself as
// the backend; null when either is not a terminal. Everything is put back at
// exit, on a fatal signal and around child programs.
std::unique_ptr<backend> open_terminal_backend();

// Whether standard input and output are both terminals.
bool on_terminal();

// A routine the program runs, in normal context at its next wait for input,
// when SIGTERM or SIGHUP asks it to end (jex saves modified files there). It
// must end the program. Without one, such a signal restores the terminal and
// ends the program at once.
using termination_routine = void (*)(int signal_number);
void set_termination_routine(termination_routine routine);

}  // namespace plat
