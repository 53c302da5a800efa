#include "platform/terminal/printer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/terminal/signals.h"
#include "platform/terminal/waiting_output.h"

extern char** environ;

namespace plat {

printer_stream::~printer_stream() { cancel(); }

int printer_stream::open() {
    close();
    stopped_ = false;
    // A reader that went away shows as EPIPE, not as the end of the program.
    ignore_write_signals();
    const char* target = std::getenv("JEX_PRINTER");
    if (target && *target) {
        fd_ = open_waiting(target, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
        if (!fd_ && errno == ECANCELED) stopped_ = true;
        return fd_ ? 0 : -1;
    }

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    unique_fd read_end(ends[0]);
    unique_fd write_end(ends[1]);
    if (fcntl(write_end.get(), F_SETFL, O_NONBLOCK) != 0) return -1;
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, read_end.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char program[] = "lpr";
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, spooler_program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    spooler_ = pid;
    fd_ = std::move(write_end);
    return 0;
}

bool printer_stream::wrote(bool ok) {
    if (!ok && errno == ECANCELED) stopped_ = true;
    return ok;
}

std::size_t printer_stream::write(const char* text, std::size_t n) {
    if (!fd_) return 0;
    char out[1024];
    std::size_t used = 0, taken = 0, pending = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (used + 2 > sizeof out) {
            if (!wrote(write_waiting(fd_.get(), out, used))) return taken;
            taken += pending;
            used = pending = 0;
        }
        if (text[i] == '\n') out[used++] = '\r';
        out[used++] = text[i];
        ++pending;
    }
    if (used > 0 && !wrote(write_waiting(fd_.get(), out, used))) return taken;
    return taken + pending;
}

int printer_stream::close() {
    int result = fd_.close() == 0 ? 0 : -1;
    if (spooler_ > 0) {
        int status = 0;
        if (!wait_for_child_waiting(spooler_, spooler_wait_ms, status)) {
            cancel();
            return -1;
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result = -1;
        spooler_ = -1;
    }
    return result;
}

void printer_stream::cancel() {
    fd_.reset();
    if (spooler_ <= 0) return;
    // Killed, it ends at once; the job it had not submitted yet goes with it.
    kill(spooler_, SIGKILL);
    int status;
    while (waitpid(spooler_, &status, 0) < 0 && errno == EINTR) {}
    spooler_ = -1;
}

}  // namespace plat
