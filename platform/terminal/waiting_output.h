// Output to targets that may take nothing for a long time: a FIFO whose
// reader has not come yet or stopped reading, a print spooler's pipe, a
// device. No open, write or wait here lasts without end: while the target
// takes nothing the keyboard is watched, Esc gives up (every other key typed
// meanwhile is dropped, so that none of them runs afterwards), and a
// termination signal (see termination.h) gives up as well: the caller's
// failure path puts things right, and the program ends at its next wait for
// input (or there and then, when the signal comes while the keyboard is
// being read, as at any wait for input). To regular files all of this costs
// nothing but a look at the termination note between pieces.
#pragma once
#include <sys/types.h>

#include <cstddef>

#include "platform/util/unique_fd.h"

namespace plat {

// open(2) of path for writing (flags hold O_WRONLY and more) that never waits
// for a FIFO's reader: it is tried again and again, the keyboard watched,
// until a reader comes. The descriptor is non-blocking: write to it with
// write_waiting. Invalid with errno set when it fails (ECANCELED: Esc, EINTR:
// a termination signal).
unique_fd open_waiting(const char* path, int flags, mode_t mode = 0);

// Writes all n bytes to fd, waiting as above while it takes none: false with
// errno set on an error (EPIPE: the reader went away; ECANCELED, EINTR as
// above).
bool write_waiting(int fd, const void* data, std::size_t n);

// Reads up to n bytes from fd (non-blocking), waiting as above while nothing
// comes: what read(2) gives, or -1 with errno ECANCELED or EINTR as above.
ssize_t read_waiting(int fd, void* data, std::size_t n);

// Waits at most limit_ms, as above, for the child pid to end: true with its
// wait status, false when it still runs (the time is up, Esc, or a
// termination signal).
bool wait_for_child_waiting(pid_t pid, int limit_ms, int& status);

// Whether Esc was typed: takes what input has arrived and drops every other
// keystroke waiting (the news of a new terminal size stays for the program).
bool escape_typed();

}  // namespace plat
