// Time: milliseconds, the 18.2 Hz BIOS tick, and pauses.
#pragma once
#include <cstdint>

namespace plat {

std::uint64_t milliseconds();
// BIOS ticks since the program started (about 18.2 a second).
std::uint32_t ticks();
// Waits ms milliseconds; ends early as soon as a key is waiting (not read).
void pause_until_key(int ms);
// Waits ms milliseconds whatever happens.
void sleep_milliseconds(int ms);
// Waits n clock ticks.
void delay_ticks(int n);

}  // namespace plat
