// The kit's hot keys: key codes that run a routine when the kit reads them,
// instead of being passed on to the menu or picker that asked for a key.
#pragma once
#include <cstdint>

namespace kit {

using kit_routine = void (*)();

// Sets (or replaces) the routine of a key code (scan << 8 | character).
void set_hot_key(std::uint16_t code, kit_routine routine);
void remove_all_hot_keys();
// The routine of a key code, or null.
kit_routine hot_key_routine(std::uint16_t code);

}  // namespace kit
