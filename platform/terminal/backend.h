// What a program's screen and input go through: the real terminal or the
// headless stand-in of tests and benchmarks.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/pc/keystroke.h"
#include "platform/pc/text_screen.h"

namespace plat {

class backend {
public:
    virtual ~backend() = default;
    // Shows the screen as it is now (only what changed reaches a terminal).
    virtual void present(const text_screen& s) = 0;
    // The next input event, waiting up to timeout_ms for one (0: just look).
    // `asking` is true when the program wants a key to go on (not a mere peek).
    virtual std::optional<input_event> next_event(int timeout_ms, bool asking) = 0;
    virtual std::uint64_t now_ms() = 0;
    virtual void sleep_ms(int ms) = 0;
    // The terminal is handed to a child program and taken back.
    virtual void suspend() {}
    virtual void resume() {}
    virtual bool colour() const { return true; }
    // The terminal's size in cells; a change arrives as a resize event.
    virtual terminal_size size() const { return {}; }
    virtual bool headless() const { return false; }
    // The descriptor input arrives on, for waits that watch it beside others
    // (-1: input does not come through one).
    virtual int input_fd() const { return -1; }
    // A termination signal is waiting (see termination.h): the program ends
    // now, or, while input that belongs to the text is still arriving (a
    // paste), as soon as that is taken.
    virtual void end_if_terminating();
};

// The backend in use; a headless one is installed when none was chosen.
backend& current_backend();
void set_backend(backend* b);  // not owned

}  // namespace plat
