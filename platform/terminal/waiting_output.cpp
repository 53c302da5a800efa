#include "platform/terminal/waiting_output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/pc/bios_keys.h"
#include "platform/pc/keyboard.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/termination.h"

namespace plat {

namespace {

// How long one wait for a FIFO's reader lasts before the open is tried again.
constexpr int reader_retry_ms = 100;
// The longest one wait on a target lasts (input and signals end it sooner)
// before everything is looked at again.
constexpr int watch_ms = 1000;
// The headless backend's input comes from a script, not from a descriptor.
constexpr int headless_watch_ms = 5;

enum class wake { ready, time, escape, ending };

// Waits up to ms for fd (-1: none) to be ready for `events`, for a key, or
// for a termination signal.
wake watch(int fd, short events, int ms) {
    if (termination_pending()) return wake::ending;
    backend& b = current_backend();
    pollfd p[2];
    nfds_t n = 0;
    if (fd >= 0) p[n++] = {fd, events, 0};
    const int input = b.input_fd();
    if (input >= 0) p[n++] = {input, POLLIN, 0};
    const int r = poll(p, n, input >= 0 ? ms : std::min(ms, headless_watch_ms));
    if (termination_pending()) return wake::ending;
    if (escape_typed()) return wake::escape;
    return r > 0 && fd >= 0 && p[0].revents != 0 ? wake::ready : wake::time;
}

bool give_up(wake w) {
    if (w == wake::escape) errno = ECANCELED;
    if (w == wake::ending) errno = EINTR;
    return w == wake::escape || w == wake::ending;
}

bool is_fifo(const char* path) {
    struct stat st;
    return stat(path, &st) == 0 && S_ISFIFO(st.st_mode);
}

std::uint64_t monotonic_ms() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000 + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000;
}

}  // namespace

bool escape_typed() {
    static const std::uint8_t esc_scan = scan_of(*bios_code(pc_key::esc, 0, true));
    // News of a new terminal size is no key: it stays for the program.
    bool resized = false;
    bool escape = false;
    while (!escape) {
        pump_input(0, false);
        if (!kbhit_no_wait()) break;
        const keystroke k = read_keystroke();
        escape = scan_of(k.code) == esc_scan;
        if (k.code == resize_keystroke) resized = true;
    }
    if (resized) unread_keystroke({resize_keystroke, shift_state()});
    return escape;
}

unique_fd open_waiting(const char* path, int flags, mode_t mode) {
    for (;;) {
        unique_fd fd(::open(path, flags | O_NONBLOCK, mode));
        if (fd) return fd;
        if (errno == EINTR) {
            if (termination_pending()) return {};
            continue;
        }
        // ENXIO: a FIFO without a reader (a device that is not there gives
        // it too, and fails at once).
        if (errno != ENXIO || !is_fifo(path)) return {};
        if (give_up(watch(-1, 0, reader_retry_ms))) return {};
    }
}

bool write_waiting(int fd, const void* data, std::size_t n) {
    const char* p = static_cast<const char*>(data);
    while (n > 0) {
        // Long output (a large save) gives up between its pieces as well.
        if (termination_pending()) {
            errno = EINTR;
            return false;
        }
        ssize_t w = ::write(fd, p, n);
        if (w > 0) {
            p += w;
            n -= static_cast<std::size_t>(w);
            continue;
        }
        if (w < 0 && errno == EINTR) continue;
        if (w == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) return false;
        if (give_up(watch(fd, POLLOUT, watch_ms))) return false;
    }
    return true;
}

ssize_t read_waiting(int fd, void* data, std::size_t n) {
    for (;;) {
        // Long input (a large file) gives up between its pieces as well.
        if (termination_pending()) {
            errno = EINTR;
            return -1;
        }
        ssize_t got = ::read(fd, data, n);
        if (got >= 0) return got;
        if (errno == EINTR) continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
        if (give_up(watch(fd, POLLIN, watch_ms))) return -1;
    }
}

bool wait_for_child_waiting(pid_t pid, int limit_ms, int& status) {
    // A descriptor that becomes readable when the child ends, where the
    // kernel has them; else the child is looked at every few milliseconds.
    unique_fd ended(static_cast<int>(syscall(SYS_pidfd_open, pid, 0)));
    const std::uint64_t start = monotonic_ms();
    for (;;) {
        pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return true;
        if (done < 0 && errno != EINTR) return false;
        const std::uint64_t spent = monotonic_ms() - start;
        if (spent >= static_cast<std::uint64_t>(limit_ms)) return false;
        int left = limit_ms - static_cast<int>(spent);
        wake w = watch(ended.get(), POLLIN, ended ? std::min(left, watch_ms) : std::min(left, 20));
        if (give_up(w)) return false;
    }
}

}  // namespace plat
