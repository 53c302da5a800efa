#include "platform/terminal/termination.h"

#include "platform/terminal/backend.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/terminal_restore.h"

namespace plat {

namespace {
termination_routine the_routine = nullptr;
bool ending = false;  // the routine runs: its own writes must not give up
}  // namespace

void set_termination_routine(termination_routine routine) {
    the_routine = routine;
    set_termination_deferred(routine != nullptr);
}

bool termination_pending() { return !ending && pending_termination_signal() != 0; }

void end_if_termination_pending() {
    if (termination_pending()) current_backend().end_if_terminating();
}

void end_by_signal(int sig) {
    termination_signals_held hold;  // first: no later signal is noted
    clear_pending_termination();
    // The headless backend unwinds from exit_program to the test.
    struct routine_running {
        routine_running() { ending = true; }
        ~routine_running() { ending = false; }
    } running;
    if (the_routine) the_routine(sig);
    exit_program(128 + sig);
}

}  // namespace plat
