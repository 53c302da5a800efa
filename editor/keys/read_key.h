// Reading keys: BIOS keystrokes turned into key codes, and the command of a
// key code.
#pragma once
#include <cstdint>

namespace jex {

// One BIOS keystroke (scan << 8 | character) with its shift state turned into
// a key code.
int translate_keystroke(std::uint16_t bios_key, std::uint8_t shift);
// Waits for a key and returns its code. A change of the terminal's size is
// not a key: it is followed (follow_resize) and the wait goes on.
int read_key();
// read_key, but a change of the terminal's size ends the wait as key_resize,
// for the caller to follow and to show again what it had on screen.
int read_key_or_resize();

// What follows a change of the terminal's size while a key is awaited: the
// editor's wiring sets a routine that tiles the windows into the rows the
// terminal has and redraws the whole screen, and answers where a prompt
// shown on `row` before (a window's last row, the message or the status row)
// is now; -1 asks for the redraw alone.
using resize_follower = int (*)(int row);
void set_resize_follower(resize_follower follower);
// Runs the follower; without one nothing is redrawn and the row stays.
int follow_resize(int row);
// How many times the screen was redrawn by follow_resize: what was saved of
// it before is out of date once this has changed.
unsigned resizes_followed();
// The command number of a key code: 0 below 0x100, else key_map's entry.
int key_to_command(int code);

}  // namespace jex
