// The key map: the command number of every key code from 0x100 to 0x1D7,
// 0 for keys without a command.
#pragma once
#include <array>
#include <cstdint>

namespace jex {

constexpr int key_map_size = 216;

// Entry code - 0x100 is the command of key code `code`.
extern const std::array<std::uint8_t, key_map_size> key_map;

}  // namespace jex
