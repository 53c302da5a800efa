// How the kit's menus and pickers wait for input: the kit's queue of held-back
// keys first, then the keyboard; hot keys run their routine instead of being
// passed on; while nothing is waiting the idle hook runs and, with full mouse
// support, a press of the left button (with its cell) or of the right one
// (as Esc) is reported. Waiting never burns CPU: each turn takes input once,
// waiting a few milliseconds when none has arrived.
#pragma once
#include <cstdint>

#include "platform/window_kit/hot_keys.h"

namespace kit {

constexpr std::uint16_t key_esc = 0x011B;

// The routine the kit calls over and over while it waits (null: none).
void set_idle_hook(kit_routine hook);

struct kit_event {
    enum class type { key, left_press, right_press } kind = type::key;
    std::uint16_t code = 0;  // the key code; key_esc for the right button
    int row = 0, col = 0;    // the pointer's cell for a button press
};

// Waits for the next key or (with mouse support level 3) button press.
kit_event wait_kit_event();
// Waits for the next key; the right button gives key_esc, the left is ignored.
std::uint16_t get_kit_key();

void reset_kit_input();

}  // namespace kit
