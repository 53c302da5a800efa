// Reading keys: BIOS keystrokes turned into key codes, and the command of a
// key code.
#pragma once
#include <cstdint>

namespace jex {

// One BIOS keystroke (scan << 8 | character) with its shift state turned into
// a key code.
int translate_keystroke(std::uint16_t bios_key, std::uint8_t shift);
// Waits for a key and returns its code. A change of the terminal's size is
// not a key: it is passed over here (the main loop follows it).
int read_key();
// read_key, but a change of the terminal's size ends the wait as key_resize.
int read_key_or_resize();
// The command number of a key code: 0 below 0x100, else key_map's entry.
int key_to_command(int code);

}  // namespace jex
