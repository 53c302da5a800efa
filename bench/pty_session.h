// A program in a pseudo-terminal of 80x25, driven as a user would drive it:
// its output is read as it comes (and counted), the terminal's queries are
// answered as xterm answers them (primary device attributes; xterm knows no
// kitty keyboard query and stays silent on it), keys are written as bytes.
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

class pty_session {
public:
    pty_session(const std::vector<std::string>& args, const std::string& dir) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            std::perror("pseudo-terminal");
            std::exit(1);
        }
        std::string slave_name = ptsname(master_);
        winsize ws{};
        ws.ws_row = 25;
        ws.ws_col = 80;
        started_ = clock_type::now();
        pid_ = fork();
        if (pid_ == 0) {
            setsid();
            int slave = ::open(slave_name.c_str(), O_RDWR);
            if (slave < 0) _exit(127);
            ioctl(slave, TIOCSCTTY, 0);
            ioctl(slave, TIOCSWINSZ, &ws);
            dup2(slave, 0);
            dup2(slave, 1);
            dup2(slave, 2);
            if (slave > 2) close(slave);
            close(master_);
            if (chdir(dir.c_str()) != 0) _exit(127);
            setenv("TERM", "xterm-256color", 1);
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        // Writes must never block: the program may be waiting for its output
        // to be read before it reads more input.
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        // The bench's side of the slave, to see how much input is still unread.
        slave_ = ::open(slave_name.c_str(), O_RDWR | O_NOCTTY);
    }

    ~pty_session() {
        if (pid_ > 0 && !ended_) {
            kill(pid_, SIGKILL);
            wait_end(5.0);
        }
        if (slave_ >= 0) close(slave_);
        if (master_ >= 0) close(master_);
    }

    pty_session(const pty_session&) = delete;
    pty_session& operator=(const pty_session&) = delete;

    clock_type::time_point started() const { return started_; }
    // Output bytes read so far.
    std::size_t output_bytes() const { return bytes_; }
    // When output last arrived.
    clock_type::time_point last_output() const { return last_output_; }

    void send(const std::string& keys) {
        std::size_t done = 0;
        while (done < keys.size()) {
            // Keep reading while writing: a program that cannot write blocks.
            pollfd p[2] = {{master_, POLLOUT, 0}, {master_, POLLIN, 0}};
            if (poll(p, 2, 1000) <= 0) continue;
            if (p[1].revents & POLLIN) read_some();
            if (!(p[0].revents & POLLOUT)) continue;
            ssize_t n = write(master_, keys.data() + done, keys.size() - done);
            if (n > 0) done += static_cast<std::size_t>(n);
        }
    }

    // Reads until `marker` stands in the output that arrived since the last
    // call that found one (or since the start); false after `seconds`.
    bool wait_for(const std::string& marker, double seconds = 120) {
        auto deadline = clock_type::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            std::size_t at = seen_.find(marker);
            if (at != std::string::npos) {
                seen_.erase(0, at + marker.size());
                return true;
            }
            if (clock_type::now() > deadline || ended_) return false;
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 50) > 0)
                read_some();
            else
                check_ended();
        }
    }

    // Reads until the program has taken all its input and written nothing
    // for `quiet` seconds; false after `seconds`.
    bool wait_until_quiet(double quiet = 0.15, double seconds = 120) {
        auto deadline = clock_type::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            pollfd p{master_, POLLIN, 0};
            int ms = static_cast<int>(quiet * 1000);
            if (poll(&p, 1, ms) > 0) {
                read_some();
            } else if (unread_input() == 0) {
                seen_.clear();
                return true;
            } else {
                check_ended();
            }
            if (clock_type::now() > deadline || ended_) return false;
        }
    }

    // Waits for the program to end, reading what it writes; false after `seconds`.
    bool wait_end(double seconds) {
        auto deadline = clock_type::now() + std::chrono::duration<double>(seconds);
        while (!ended_) {
            if (clock_type::now() > deadline) return false;
            pollfd p{master_, POLLIN, 0};
            if (poll(&p, 1, 5) > 0) read_some();
            check_ended();
        }
        return true;
    }

    void kill_now() {
        if (pid_ > 0 && !ended_) kill(pid_, SIGKILL);
        wait_end(5.0);
    }

private:
    int unread_input() const {
        int n = 0;
        if (slave_ < 0 || ioctl(slave_, FIONREAD, &n) != 0) return 0;
        return n;
    }

    void check_ended() {
        int status = 0;
        if (!ended_ && waitpid(pid_, &status, WNOHANG) == pid_) {
            ended_ = true;
            status_ = status;
            ended_at_ = clock_type::now();
        }
    }

    void read_some() {
        char buffer[65536];
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            check_ended();
            return;
        }
        last_output_ = clock_type::now();
        bytes_ += static_cast<std::size_t>(n);
        seen_.append(buffer, static_cast<std::size_t>(n));
        // The device attributes request; the query may be split across reads.
        std::size_t q;
        while ((q = seen_.find("\x1b[c")) != std::string::npos) {
            seen_.erase(q, 3);
            static const char answer[] = "\x1b[?62;22c";
            if (write(master_, answer, sizeof answer - 1) < 0) std::perror("answer");
        }
        // Only the tail can still hold a marker's start; keep memory bounded.
        if (seen_.size() > (1u << 20)) seen_.erase(0, seen_.size() - (1u << 16));
    }

public:
    clock_type::time_point ended_at() const { return ended_at_; }
    bool ended() const { return ended_; }
    // The wait status of the program once it has ended.
    int status() const { return status_; }

private:
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool ended_ = false;
    int status_ = 0;
    clock_type::time_point started_, ended_at_, last_output_;
    std::size_t bytes_ = 0;
    std::string seen_;
};

// The jex built beside the running benchmark.
inline std::string built_jex_path() {
    char self[4096];
    ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return "jex";
    self[n] = '\0';
    std::string dir(self);
    dir.erase(dir.rfind('/'));
    return dir + "/../bin/jex";
}
