// Putting the terminal back as it was found, from normal code and from signal
// handlers (async-signal-safe: prepared bytes and a saved termios).
#pragma once
#include <termios.h>

namespace plat {

void remember_terminal(int fd, const termios& original, const char* restore_bytes);
void restore_terminal_now();  // async-signal-safe
void forget_terminal();
void install_fatal_signal_handlers();
// Set by SIGTERM/SIGHUP when a termination routine is installed.
int pending_termination_signal();
void clear_pending_termination();
void set_termination_deferred(bool on);

}  // namespace plat
