// The real backend: a Linux terminal in raw mode on the alternate screen.
#pragma once
#include <memory>

#include "platform/terminal/backend.h"
#include "platform/terminal/termination.h"

namespace plat {

// Takes over the terminal on standard input and output and installs itself as
// the backend; null when either is not a terminal. Everything is put back at
// exit, on a fatal signal and around child programs.
std::unique_ptr<backend> open_terminal_backend();

// Whether standard input and output are both terminals.
bool on_terminal();

}  // namespace plat
