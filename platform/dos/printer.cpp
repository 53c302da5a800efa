/*
 * Feeds printed text to a child process through a pipe, or straight to a named file or device.
 * open sets up the descriptor and, for the pipe, the child; write expands line ends into a small
 * buffer and sends it; close ends the input and collects the child's exit status. A print job has
 * succeeded when write took all its bytes and close returned 0.
 */
#include "platform/dos/printer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

extern char** environ;

namespace plat {

namespace {

// Writes while SIGPIPE is held back, so a reader that went away shows as
// EPIPE whatever the process does with the signal; a SIGPIPE this write
// raised is taken back before the mask is restored.
bool write_all_no_sigpipe(int fd, const char* p, std::size_t n) {
    sigset_t pipe_only, old;
    sigemptyset(&pipe_only);
    sigaddset(&pipe_only, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    sigpending(&pending);
    // A SIGPIPE already waiting before this write belongs to someone else and must be left
    // pending.
    const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_only, &old);
    bool ok = true;
    while (n > 0) {
        ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) {
            ok = false;
            break;
        }
        p += k;
        n -= static_cast<std::size_t>(k);
    }
    if (!ok && errno == EPIPE && !was_pending) {
        // The zero timeout makes this a poll: it takes the signal if it is there and does not wait
        // for one.
        timespec none{0, 0};
        while (sigtimedwait(&pipe_only, nullptr, &none) < 0 && errno == EINTR) {}
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

}  // namespace

printer_stream::~printer_stream() { close(); }

int printer_stream::open() {
    // Reopening finishes the previous job first, which includes waiting for its spooler.
    close();
    const char* target = std::getenv("JEX_PRINTER");
    if (target && *target) {
        fd_ = unique_fd(::open(target, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
        return fd_ ? 0 : -1;
    }

    int ends[2];
    // Close-on-exec keeps the write end out of the child. If lpr held a copy itself, it would not
    // see the end of its input.
    if (pipe2(ends, O_CLOEXEC) != 0) return -1;
    unique_fd read_end(ends[0]);
    unique_fd write_end(ends[1]);
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    posix_spawn_file_actions_adddup2(&actions, read_end.get(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Must follow the /dev/null action, since it copies whatever standard output is at that
    // moment.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    char program[] = "lpr";
    char* argv[] = {program, nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, spooler_program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    spooler_ = pid;
    // On return read_end closes the parent's copy, leaving the child as the reader, so its early
    // exit shows up as EPIPE.
    fd_ = std::move(write_end);
    return 0;
}

std::size_t printer_stream::write(const char* text, std::size_t n) {
    if (!fd_) return 0;
    char out[1024];
    std::size_t used = 0, taken = 0, pending = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // One character can need two bytes, so the block is sent once fewer than two are free.
        if (used + 2 > sizeof out) {
            if (!write_all_no_sigpipe(fd_.get(), out, used)) return taken;
            // pending counts input characters and used counts output bytes: "a\n" is 2 pending but
            // 3 used. The characters are credited after their block has gone out whole.
            taken += pending;
            used = pending = 0;
        }
        if (text[i] == '\n') out[used++] = '\r';
        out[used++] = text[i];
        ++pending;
    }
    if (used > 0 && !write_all_no_sigpipe(fd_.get(), out, used)) return taken;
    return taken + pending;
}

int printer_stream::close() {
    // The pipe must close before the wait: lpr reads until end of input, so the opposite order
    // could wait forever.
    int result = fd_.close() == 0 ? 0 : -1;
    if (spooler_ > 0) {
        int status = 0;
        pid_t done;
        while ((done = waitpid(spooler_, &status, 0)) < 0 && errno == EINTR) {}
        if (done != spooler_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) result = -1;
        spooler_ = -1;
    }
    return result;
}

}  // namespace plat
