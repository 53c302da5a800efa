#include "platform/terminal/terminal_restore.h"

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <initializer_list>

#include "platform/terminal/signals.h"

namespace plat {

namespace {

int saved_fd = -1;
termios saved_termios;
char restore_bytes[256];
std::size_t restore_length = 0;
volatile sig_atomic_t termination_signal = 0;
volatile sig_atomic_t deferred = 0;
volatile sig_atomic_t taken = 0;

void on_fatal_signal(int sig) {
    restore_terminal_now();
    remove_files_on_signal();
    // With the default action back in place, the raised signal ends the process under its own
    // number, so the parent sees the true cause.
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_termination_signal(int sig) {
    if (deferred) {
        if (!termination_signal) termination_signal = sig;  // the first one counts
        return;
    }
    on_fatal_signal(sig);
}

}  // namespace

void remember_terminal(int fd, const termios& original, const char* bytes) {
    saved_fd = fd;
    saved_termios = original;
    restore_length = std::strlen(bytes);
    if (restore_length >= sizeof restore_bytes) restore_length = sizeof restore_bytes - 1;
    std::memcpy(restore_bytes, bytes, restore_length);
}

void set_terminal_taken(bool on) { taken = on ? 1 : 0; }

void restore_terminal_now() {
    if (saved_fd < 0 || !taken) return;
    taken = 0;
    std::size_t done = 0;
    while (done < restore_length) {
        ssize_t n = write(saved_fd, restore_bytes + done, restore_length - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    tcsetattr(saved_fd, TCSAFLUSH, &saved_termios);
}

void forget_terminal() { saved_fd = -1; }

void install_fatal_signal_handlers() {
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_fatal_signal;
    for (int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSYS, SIGTRAP}) sigaction(sig, &sa, nullptr);
    sa.sa_handler = on_termination_signal;
    for_each_termination_signal([&](int sig) { sigaction(sig, &sa, nullptr); });
    signal(SIGINT, SIG_IGN);
    ignore_write_signals();
}

int pending_termination_signal() { return termination_signal; }
void note_termination_signal(int sig) {
    if (!termination_signal) termination_signal = sig;
}
void clear_pending_termination() { termination_signal = 0; }
void set_termination_deferred(bool on) { deferred = on ? 1 : 0; }

}  // namespace plat
