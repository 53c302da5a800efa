// The real backend: a Linux terminal in raw mode on the alternate screen.
#pragma once
#include <memory>

#include "platform/terminal/backend.h"
#include "platform/terminal/termination.h"

namespace plat {

// What the terminal is asked to report of the mouse: every button event,
// with motion while a button is held (the window kit's menus and pickers),
// or presses, releases and the wheel alone, so that dragging with Shift held
// is the terminal's own text selection (jex).
enum class mouse_reporting { button_events, presses };

// Takes over the terminal on standard input and output and installs itself as
// the backend; null when either is not a terminal. Everything is put back at
// exit, on a fatal signal and around child programs.
std::unique_ptr<backend> open_terminal_backend(mouse_reporting mouse = mouse_reporting::button_events);

// Whether standard input and output are both terminals.
bool on_terminal();

}  // namespace plat
