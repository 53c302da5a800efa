// Ctrl-C and Ctrl-Break never end the editor. On a terminal both arrive as
// ordinary keys; an interrupt signal sent to the process is caught by
// ignore_break and has no effect. The handling found at start is put back at
// every way out, the fatal one included.
#pragma once

namespace jex {

// The interrupt handler: returns at once.
void ignore_break(int signal_number);
// Remembers how interrupts were handled when the editor started.
void save_break_handling();
// Interrupts go to ignore_break from now on.
void install_ignore_break();
// Puts back what save_break_handling found (nothing when nothing was saved).
void restore_break_handling();

}  // namespace jex
