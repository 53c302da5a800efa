// Key names for scripts: "F5", "Shift-Alt-1", "Ctrl-Enter", "Alt-B", "Esc",
// "Up", "Grey-Up", "Keypad-5", "PgDn", "a". Each names the BIOS keystroke a US
// enhanced keyboard gives for it.
//
// A name is modifiers ("Shift-", "Ctrl-", "Alt-" in any order, and
// "NumLockOff-" to clear Num Lock in the shift state) before a key: F1-F12,
// Esc, Enter, Tab, Backspace, Space, the grey keys Up Down Left Right Home End
// PgUp PgDn Ins Del (also with "Grey-"), the keypad's cursor forms
// "Keypad-Up" ... "Keypad-Del" and "Keypad-5", "Keypad-Enter", "Grey-Minus",
// "Grey-Plus", "Grey-Star", "Grey-Slash" (also "Keypad-Minus" ...),
// punctuation spelled out ("Minus", "Equals", "Comma", "Period", "Slash",
// "Backslash", ...) or a single character as typed ("a", "A", "%", "-"). A
// letter after Ctrl or Alt names its key whatever its case ("Alt-B" is
// Alt-B, not Shift-Alt-B); other shifted characters add Shift ("Alt-!" is
// Shift-Alt-1). Names other than single characters ignore case.
#pragma once
#include <optional>
#include <string_view>

#include "platform/pc/keystroke.h"

namespace plat {

std::optional<keystroke> keystroke_from_name(std::string_view name);
// The keystroke typing character ch gives: printable ASCII with the scan code
// of its key (and Shift where the character needs it), anything else without
// a scan code, as typed through Alt and the keypad. None for 0.
std::optional<keystroke> keystroke_for_char(unsigned char ch);

}  // namespace plat
