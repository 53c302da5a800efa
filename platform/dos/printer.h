// The printer device "PRN": lines sent to the system's print spooler (lpr,
// started directly, fed through a pipe), or appended to the device or file
// the setting JEX_PRINTER names. Text mode: every LF goes out as CR LF.
#pragma once
#include <sys/types.h>

#include <cstddef>

#include "platform/util/unique_fd.h"

namespace plat {

class printer_stream {
public:
    printer_stream() = default;
    ~printer_stream();  // closes, and waits for the spooler
    printer_stream(const printer_stream&) = delete;
    printer_stream& operator=(const printer_stream&) = delete;

    // 0, or -1 when the spooler cannot be started or the target not opened.
    int open();
    // Sends n bytes (each LF as CR LF); returns how many of the n were taken:
    // fewer than n when the target stopped taking them (a pipe closed early
    // is such an error, never a signal).
    std::size_t write(const char* text, std::size_t n);
    // 0, or -1 when the spooler ended with a failure (it said why to no one:
    // its output would only spoil the screen, so it goes to /dev/null).
    int close();

private:
    unique_fd fd_;
    pid_t spooler_ = -1;
};

// The argument vector of the spooler: "lpr" found on PATH, no shell.
inline constexpr const char* spooler_program = "lpr";

}  // namespace plat
