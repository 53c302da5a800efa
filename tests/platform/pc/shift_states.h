// Shift-state bytes the key tests expect: Num Lock on, with Shift, Ctrl, Alt
// and their pairs.
#pragma once
#include <cstdint>

#include "platform/pc/keystroke.h"

namespace shift_states {

constexpr std::uint8_t N = plat::shift_num_lock;
constexpr std::uint8_t S = N | plat::shift_left;
constexpr std::uint8_t C = N | plat::shift_ctrl;
constexpr std::uint8_t A = N | plat::shift_alt;
constexpr std::uint8_t SC = S | plat::shift_ctrl;
constexpr std::uint8_t SA = S | plat::shift_alt;
constexpr std::uint8_t num_lock_off = 0;

}  // namespace shift_states
