// Running a program in an 80x25 pseudo-terminal for the benchmarks that
// time the built programs (jex, vim) as a user meets them.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"

// A program in a pseudo-terminal.
struct pty_child {
    pid_t pid = -1;
    int master = -1;
};

inline pty_child start_in_pty(const std::vector<std::string>& args, const std::string& dir) {
    pty_child c;
    c.master = posix_openpt(O_RDWR | O_NOCTTY);
    if (c.master < 0 || grantpt(c.master) != 0 || unlockpt(c.master) != 0) {
        std::perror("pseudo-terminal");
        std::exit(1);
    }
    std::string slave_name = ptsname(c.master);
    winsize ws{};
    ws.ws_row = 25;
    ws.ws_col = 80;
    c.pid = fork();
    if (c.pid == 0) {
        setsid();
        int slave = ::open(slave_name.c_str(), O_RDWR);
        if (slave < 0) _exit(127);
        ioctl(slave, TIOCSCTTY, 0);
        ioctl(slave, TIOCSWINSZ, &ws);
        dup2(slave, 0);
        dup2(slave, 1);
        dup2(slave, 2);
        if (slave > 2) close(slave);
        close(c.master);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("TERM", "xterm", 1);
        std::vector<char*> argv;
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return c;
}

// Reads the child's output until `marker` has appeared; false when the child
// ended or 120 s passed first. Output is kept in `seen`.
inline bool read_until(pty_child& c, const std::string& marker, std::string& seen) {
    auto deadline = clock_type::now() + std::chrono::seconds(120);
    char buffer[65536];
    while (seen.find(marker) == std::string::npos) {
        if (clock_type::now() > deadline) return false;
        pollfd p{c.master, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        ssize_t n = read(c.master, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
        // Only the tail matters for the marker; keep memory bounded.
        if (seen.size() > (1u << 20)) seen.erase(0, seen.size() - (1u << 16));
    }
    return true;
}

// Drains output until the child ends.
inline void wait_for_end(pty_child& c) {
    char buffer[65536];
    for (;;) {
        int status = 0;
        if (waitpid(c.pid, &status, WNOHANG) == c.pid) break;
        pollfd p{c.master, POLLIN, 0};
        if (poll(&p, 1, 20) > 0 && read(c.master, buffer, sizeof buffer) <= 0) {
            waitpid(c.pid, &status, 0);
            break;
        }
    }
    close(c.master);
}

// read_until, and when the marker never comes: says so, ends the child and
// the benchmark.
inline void read_until_or_stop(pty_child& c, const std::string& program, const std::string& marker, std::string& seen) {
    if (read_until(c, marker, seen)) return;
    std::fprintf(stderr, "%s never showed \"%s\"\n", program.c_str(), marker.c_str());
    kill(c.pid, SIGKILL);
    wait_for_end(c);
    std::exit(1);
}

// The built jex: JEX_PROGRAM, else editor/jex beside this program's build folder.
inline std::string default_jex_path() {
#ifdef JEX_PROGRAM
    return JEX_PROGRAM;
#else
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "jex";
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/'));
    return dir + "/../editor/jex";
#endif
}
