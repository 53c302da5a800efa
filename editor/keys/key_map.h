// The key map: the command number of every key code from 0x100 to 0x1D7,
// 0 for keys without a command.
#pragma once
#include <array>
#include <cstdint>

#include "editor/keys/key_codes.h"

namespace jex {

// The first key code that is not a typed character.
constexpr int key_map_first = 0x100;
constexpr int key_map_size = key_last - key_map_first + 1;

// Entry code - key_map_first is the command of key code `code`.
extern const std::array<std::uint8_t, key_map_size> key_map;

}  // namespace jex
