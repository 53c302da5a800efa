// The printer device "PRN": lines sent to the system's print spooler (lpr,
// started directly, fed through a pipe), or appended to the device or file
// the setting JEX_PRINTER names. Text mode: every LF goes out as CR LF.
// Nothing here waits without end (see waiting_output.h): while the target
// takes nothing, Esc stops printing and a termination signal gives up.
#pragma once
#include <sys/types.h>

#include <cstddef>

#include "platform/util/unique_fd.h"

namespace plat {

class printer_stream {
public:
    printer_stream() = default;
    ~printer_stream();  // a job not closed is cancelled
    printer_stream(const printer_stream&) = delete;
    printer_stream& operator=(const printer_stream&) = delete;

    // 0, or -1 when the spooler cannot be started or the target not opened
    // (a FIFO is waited for until it has a reader or Esc is typed).
    int open();
    // Sends n bytes (each LF as CR LF); returns how many of the n were taken:
    // fewer than n when the target stopped taking them (a pipe closed early
    // is such an error, never a signal) or the user stopped the wait.
    std::size_t write(const char* text, std::size_t n);
    // Whether Esc ended a wait of open or write.
    bool stopped() const { return stopped_; }
    // 0, or -1 when the spooler ended with a failure or did not end within
    // spooler_wait_ms (it is then stopped). It said why to no one: its output
    // would only spoil the screen, so it goes to /dev/null.
    int close();
    // Stops printing: the spooler is ended without printing the job.
    void cancel();

private:
    bool wrote(bool ok);

    unique_fd fd_;
    pid_t spooler_ = -1;
    bool stopped_ = false;
};

// The argument vector of the spooler: "lpr" found on PATH, no shell.
inline constexpr const char* spooler_program = "lpr";
// How long the spooler may take to end once it has the whole job.
inline constexpr int spooler_wait_ms = 5000;

}  // namespace plat
