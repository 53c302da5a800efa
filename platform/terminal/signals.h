// Signals every program handles the same way: writes that fail instead of
// killing (file-size limit, closed pipe), termination signals held back while
// rescue files are written, files removed when a signal ends the program, and
// suspending (SIGTSTP) with the terminal given back.
#pragma once
#include <signal.h>

namespace plat {

// SIGXFSZ and SIGPIPE ignored: a write past the file-size limit fails with
// EFBIG, a write into a closed pipe with EPIPE, and the caller's failure path
// runs. Cheap and idempotent; every program calls it at start and every
// writer of a user's file before writing.
void ignore_write_signals();

// The signals that end a program from outside, by default with no chance to
// put anything right: SIGHUP, SIGTERM, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
// SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT, SIGXCPU and the real-time
// signals. Each is handled as SIGTERM is. SIGINT (Ctrl-C, an editing key),
// SIGPIPE and SIGXFSZ (failed writes) are not among them; nor are the
// signals of a fault of the program's own (SIGSEGV, SIGABRT, ...).
bool is_termination_signal(int sig);
// Calls each(sig) for every termination signal.
template <class F>
void for_each_termination_signal(F each) {
    for (int sig = 1; sig < NSIG; ++sig)
        if (is_termination_signal(sig)) each(sig);
}

// While one of these lives, the termination signals, SIGINT, SIGPIPE and the
// stop signals wait (blocked); they are delivered when the last one goes.
class termination_signals_held {
public:
    termination_signals_held();
    ~termination_signals_held();
    termination_signals_held(const termination_signals_held&) = delete;
    termination_signals_held& operator=(const termination_signals_held&) = delete;

private:
    sigset_t before_;
};

// Once the rescue files are complete nothing more can be lost: further
// termination signals (pending ones too) are dropped, so the program ends by
// the first one, with that one's status.
void ignore_termination_signals();

// Files removed when a signal ends the program (async-signal-safe removal).
// A slot holds one path (an empty directory is removed too, so its files go
// in the slots before it); an empty or null path frees it.
inline constexpr int removal_slots = 4;
void remove_on_signal(int slot, const char* path);
// Removes the files now (from a signal handler too).
void remove_files_on_signal();
// Handlers for SIGINT and the termination signals that remove the files and
// end the program by the signal, for each of them still at its default.
void install_removal_handlers();

// Suspending: SIGTSTP runs `leave` (async-signal-safe: gives the terminal back
// exactly as at exit), stops the program, and once continued the program
// sees `take_continued()` true once, takes the terminal again and redraws.
void install_suspend_handling(void (*leave)());
bool take_continued();

}  // namespace plat
