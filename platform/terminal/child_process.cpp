#include "platform/terminal/child_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/dos/console.h"
#include "platform/dos/paths.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/signals.h"

extern char** environ;

namespace plat {

namespace {

bool is_executable_file(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

// Whether the process is stopped now (not merely reported stopped earlier).
bool is_stopped(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(in, stat);
    std::size_t name_end = stat.rfind(')');
    return name_end != std::string::npos && name_end + 2 < stat.size() &&
           (stat[name_end + 2] == 'T' || stat[name_end + 2] == 't');
}

int wait_for_child(pid_t pid) {
    int status = 0;
    for (;;) {
        if (waitpid(pid, &status, WUNTRACED) < 0) {
            if (errno != EINTR) return -1;
            continue;
        }
        if (!WIFSTOPPED(status)) break;
        // The child alone was stopped (kill -TSTP): stop as well, so that the
        // shell takes the terminal back instead of both waiting for nothing,
        // and wake the child when we are continued. When the whole job was
        // stopped and continued already, the child runs again: nothing to do.
        if (is_stopped(pid)) {
            raise(SIGSTOP);
            kill(pid, SIGCONT);
        }
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// One key on the terminal in its own state; what else the key sent (an
// escape sequence's rest) is read and dropped.
void wait_for_terminal_key() {
    console_read_key();
    pollfd p{STDIN_FILENO, POLLIN, 0};
    char buf[64];
    while (poll(&p, 1, 50) > 0 && read(STDIN_FILENO, buf, sizeof buf) > 0) {}
}

// While a child program runs, a termination signal for us is passed on to it
// (so that it can save its work and end, instead of going on without us on a
// terminal the shell took back), and takes effect for us once it has ended.
volatile sig_atomic_t running_child = 0;
volatile sig_atomic_t signal_for_child = 0;

void pass_to_child(int sig) {
    if (!signal_for_child) signal_for_child = sig;
    if (running_child > 0) kill(static_cast<pid_t>(running_child), sig);
}

class termination_passed_on {
public:
    termination_passed_on() {
        signal_for_child = 0;
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sigemptyset(&sa.sa_mask);
        sa.sa_handler = pass_to_child;
        for_each_termination_signal([&](int sig) { sigaction(sig, &sa, &before_[sig]); });
    }
    void started(pid_t pid) {
        running_child = pid;
        if (signal_for_child) kill(pid, signal_for_child);
    }
    // Our own handling back; a signal that came meanwhile now takes effect.
    ~termination_passed_on() {
        running_child = 0;
        for_each_termination_signal([&](int sig) { sigaction(sig, &before_[sig], nullptr); });
        if (signal_for_child) raise(signal_for_child);
    }
    termination_passed_on(const termination_passed_on&) = delete;
    termination_passed_on& operator=(const termination_passed_on&) = delete;

private:
    struct sigaction before_[NSIG];
};

// While a child program runs, a stop signal for the whole job does not stop
// us at once: wait_for_child stops us once the child has stopped, so the
// shell takes the terminal back only after the child has given it up (its
// screen left, its terminal modes restored) and not while it still writes.
class stop_after_child {
public:
    stop_after_child() {
        struct sigaction sa;
        std::memset(&sa, 0, sizeof sa);
        sigemptyset(&sa.sa_mask);
        sa.sa_handler = SIG_IGN;
        sigaction(SIGTSTP, &sa, &before_);
    }
    ~stop_after_child() { sigaction(SIGTSTP, &before_, nullptr); }
    stop_after_child(const stop_after_child&) = delete;
    stop_after_child& operator=(const stop_after_child&) = delete;

private:
    struct sigaction before_;
};

}  // namespace

std::string find_program(const std::string& name, const std::vector<std::string>& directories,
                         const std::string& path_list) {
    for (const auto& dir : directories) {
        if (dir.empty()) continue;
        std::string candidate = join_path(dir, name);
        if (is_executable_file(candidate)) return candidate;
    }
    std::size_t pos = 0;
    while (pos <= path_list.size()) {
        std::size_t end = path_list.find(':', pos);
        if (end == std::string::npos) end = path_list.size();
        std::string dir = path_list.substr(pos, end - pos);
        // An empty entry is the current directory, as for a shell.
        std::string candidate = join_path(dir.empty() ? current_directory() : dir, name);
        if (is_executable_file(candidate)) return absolute_path(candidate);
        pos = end + 1;
    }
    return "";
}

std::string running_program_directory() {
    char buf[4096];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return "";
    buf[n] = '\0';
    std::string dir(directory_part(buf));
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

child_result run_child_program(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigdelset(&all, SIGKILL);
    sigdelset(&all, SIGSTOP);
    sigemptyset(&none);
    // The child gets every signal at its default (FENK ignores SIGINT, SIGPIPE
    // and SIGXFSZ, which a program would otherwise inherit) and no mask.
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::fflush(nullptr);
    backend& b = current_backend();
    b.suspend();
    child_result r;
    {
        termination_passed_on passing;
        stop_after_child stopping;
        pid_t pid = 0;
        int rc = posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
        posix_spawnattr_destroy(&attr);
        if (rc != 0) {
            r.error = rc;
        } else {
            passing.started(pid);
            r.started = true;
            r.status = wait_for_child(pid);
        }
    }
    b.resume();
    return r;
}

std::vector<std::string>& lines_shown_away() {
    static std::vector<std::string> lines;
    return lines;
}

void show_line_away(const std::string& line) {
    backend& b = current_backend();
    if (b.headless()) {
        lines_shown_away().push_back(line);
        for (;;) {
            auto ev = b.next_event(100, true);
            if (ev && ev->kind == input_event::type::key) break;
        }
        return;
    }
    b.suspend();
    console_write(visible_text(line) + "\n");
    wait_for_terminal_key();
    b.resume();
}

}  // namespace plat
