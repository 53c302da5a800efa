// Key names for scripts: "F5", "Shift-Alt-1", "Ctrl-Enter", "Alt-B", "Esc",
// "Up", "Grey-Up", "Keypad-5", "PgDn", "a". Each names the BIOS keystroke a US
// enhanced keyboard gives for it.
#pragma once
#include <optional>
#include <string_view>

#include "keystroke.h"

namespace plat {

std::optional<keystroke> keystroke_from_name(std::string_view name);
// The keystroke typing character ch gives (letters, digits, punctuation, blank).
std::optional<keystroke> keystroke_for_char(unsigned char ch);

}  // namespace plat
