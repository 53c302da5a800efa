// Reading the headless screen in tests.
#pragma once
#include <cstdint>
#include <string>

namespace testing_support {

// The characters of `count` cells from (row, col), 0-based.
std::string screen_text(int row, int col, int count);
// The whole row.
std::string screen_row(int row);
std::uint8_t screen_attr(int row, int col);
// Resets screen, keyboard, mouse, frames and window kit for a fresh run.
void reset_platform();

}  // namespace testing_support
