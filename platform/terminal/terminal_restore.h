// Putting the terminal back as it was found, from normal code and from signal
// handlers (async-signal-safe: prepared bytes and a saved termios).
#pragma once
#include <termios.h>

namespace plat {

void remember_terminal(int fd, const termios& original, const char* restore_bytes);
// Whether the program holds the terminal now (raw mode, the alternate screen):
// only then has restore_terminal_now anything to put back, so a terminal
// given back already (to a child program, at a stop, at exit) never gets the
// restoring bytes a second time.
void set_terminal_taken(bool taken);
void restore_terminal_now();  // async-signal-safe
void forget_terminal();
// Faults (SIGSEGV, SIGABRT, ...) restore the terminal and end the program at
// once; the termination signals (see signals.h) do the same unless a
// termination routine is installed, which then runs at the program's next
// check (see termination.h).
void install_fatal_signal_handlers();
// The termination signal that arrived while a termination routine is
// installed, or 0; the first one counts.
int pending_termination_signal();
// Notes sig as the handler does (the headless backend's signals).
void note_termination_signal(int sig);
void clear_pending_termination();
void set_termination_deferred(bool on);

}  // namespace plat
