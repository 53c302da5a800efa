// The BIOS keyboard: a queue of keystrokes filled from the backend's input.
#pragma once
#include <cstdint>

#include "platform/pc/keystroke.h"

namespace plat {

// Is a keystroke waiting? (int 16h fn 11h). Never burns CPU when polled in a
// loop: with nothing pending it waits a few milliseconds for input.
bool key_waiting();
// Waits for and removes the next keystroke (int 16h fn 10h: grey keys keep 0xE0).
keystroke read_keystroke();
// The shift state that came with the last keystroke read (int 16h fn 12h).
std::uint8_t shift_state();
// Whether an enhanced (101/102-key) keyboard is present.
bool enhanced_keyboard();
// Puts a keystroke back at the front of the queue.
void unread_keystroke(const keystroke& k);

// conio-style: getch gives the character, or 0 / 0xE0 and then the scan code.
bool kbhit();
int getch();

// Shows the screen if it changed, takes what input has arrived, and waits up to
// timeout_ms when nothing is pending. Used by every polling call.
void pump_input(int timeout_ms, bool asking);
// How long a poll of an idle program waits for input.
int idle_poll_wait();
// How long a program that has nothing to do until input arrives waits at a
// time: about a second, or a poll's wait while a mouse button is held.
int input_wait();

// Whether a keystroke is already queued, without taking new input.
bool kbhit_no_wait();

void reset_keyboard();

}  // namespace plat
