// What the input brings besides keys: pastes and changes of the terminal's
// size. Each reaches the keyboard queue as a keystroke no key makes
// (paste_keystroke, resize_keystroke), in order with the keys around it.
#pragma once
#include <string>

#include "platform/pc/keystroke.h"

namespace plat {

// A program that follows the terminal's size (jex) asks for resize
// keystrokes; for the others a resize only redraws the screen.
void set_resize_keystrokes(bool on);
bool resize_keystrokes_wanted();
// The terminal's size now.
terminal_size current_terminal_size();

// The text of the paste whose keystroke was read last; empty once any other
// keystroke has been read.
const std::string& paste_text();

// The keyboard's side: a paste arrived (its keystroke is queued by the
// caller), a keystroke was read or put back, everything waiting is dropped.
void hold_paste(std::string text);
void keystroke_read(const keystroke& k);
void keystroke_put_back(const keystroke& k);
void drop_pastes();

}  // namespace plat
