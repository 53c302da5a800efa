#include "platform/terminal/signals.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>

namespace plat {

namespace {

constexpr std::size_t path_room = 4096;
char removal_paths[removal_slots][path_room];
volatile sig_atomic_t removal_used[removal_slots];

void (*volatile leave_terminal)() = nullptr;
volatile sig_atomic_t continued = 0;

void on_removal_signal(int sig) {
    remove_files_on_signal();
    signal(sig, SIG_DFL);
    raise(sig);
}

void on_stop(int) {
    int saved_errno = errno;
    // Another process of the job may have stopped first and the shell taken
    // the terminal already: giving it back must not stop us with SIGTTOU here
    // (we would go on in this handler after fg, and stop once more).
    sigset_t tty_signals, before;
    sigemptyset(&tty_signals);
    sigaddset(&tty_signals, SIGTTOU);
    sigaddset(&tty_signals, SIGTTIN);
    sigprocmask(SIG_BLOCK, &tty_signals, &before);
    if (leave_terminal) leave_terminal();
    sigprocmask(SIG_SETMASK, &before, nullptr);
    // Stop as the default action would; the handler is back when we go on.
    signal(SIGTSTP, SIG_DFL);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_stop;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTSTP, &sa, nullptr);
    continued = 1;
    errno = saved_errno;
}

void on_continue(int) { continued = 1; }

}  // namespace

void ignore_write_signals() {
    signal(SIGXFSZ, SIG_IGN);
    signal(SIGPIPE, SIG_IGN);
}

bool is_termination_signal(int sig) {
    switch (sig) {
        case SIGHUP:
        case SIGTERM:
        case SIGQUIT:
        case SIGUSR1:
        case SIGUSR2:
        case SIGALRM:
        case SIGVTALRM:
        case SIGPROF:
        case SIGIO:
        case SIGPWR:
        case SIGSTKFLT:
        case SIGXCPU: return true;
        default: return sig >= SIGRTMIN && sig <= SIGRTMAX;
    }
}

termination_signals_held::termination_signals_held() {
    sigset_t held;
    sigemptyset(&held);
    for_each_termination_signal([&](int sig) { sigaddset(&held, sig); });
    // Stopping, and the terminal's stop signals, would hold the rescue up too.
    for (int sig : {SIGINT, SIGPIPE, SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&held, sig);
    sigprocmask(SIG_BLOCK, &held, &before_);
}

void ignore_termination_signals() {
    for_each_termination_signal([](int sig) { signal(sig, SIG_IGN); });
    for (int sig : {SIGINT, SIGPIPE}) signal(sig, SIG_IGN);
}

termination_signals_held::~termination_signals_held() { sigprocmask(SIG_SETMASK, &before_, nullptr); }

void remove_on_signal(int slot, const char* path) {
    if (slot < 0 || slot >= removal_slots) return;
    removal_used[slot] = 0;
    if (!path || !*path) return;
    std::size_t n = std::strlen(path);
    if (n >= path_room) return;
    std::memcpy(removal_paths[slot], path, n + 1);
    removal_used[slot] = 1;
}

void remove_files_on_signal() {
    for (int i = 0; i < removal_slots; ++i)
        if (removal_used[i] && unlink(removal_paths[i]) != 0 && (errno == EISDIR || errno == EPERM))
            rmdir(removal_paths[i]);
}

void install_removal_handlers() {
    auto install = [](int sig) {
        struct sigaction now;
        if (sigaction(sig, nullptr, &now) != 0 || now.sa_handler != SIG_DFL) return;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_removal_signal;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, nullptr);
    };
    for_each_termination_signal(install);
    install(SIGINT);
}

void install_suspend_handling(void (*leave)()) {
    leave_terminal = leave;
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = on_stop;
    sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = on_continue;
    sigaction(SIGCONT, &sa, nullptr);
}

bool take_continued() {
    if (!continued) return false;
    continued = 0;
    return true;
}

}  // namespace plat
