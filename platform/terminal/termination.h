// Ending the program when a termination signal (SIGTERM, SIGHUP, SIGQUIT, ...:
// see signals.h) asks it to. With a termination routine installed the signal
// only takes note; the program ends at its next check, in normal context,
// where its data is whole: every wait for input checks, and so does every
// long piece of work between its steps, so that the end comes within moments
// whatever the program is doing.
#pragma once

namespace plat {

// A routine the program runs when a termination signal ends it (jex saves
// modified files there). It must end the program. Without one, such a signal
// restores the terminal and ends the program at once.
using termination_routine = void (*)(int signal_number);
void set_termination_routine(termination_routine routine);

// Whether a termination signal is waiting for the next check.
bool termination_pending();
// The check: when a termination signal is waiting, runs the termination
// routine (further termination signals held back meanwhile) and ends the
// program with status 128 + the signal's number. Cheap when none is waiting:
// long loops call it for every step.
void end_if_termination_pending();
// Ends the program by sig as above.
[[noreturn]] void end_by_signal(int sig);

}  // namespace plat
