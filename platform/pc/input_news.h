// What the input brings besides keys: pastes, changes of the terminal's
// size and (for a program that asks) mouse clicks and the wheel. Each
// reaches the keyboard queue as a keystroke no key makes (paste_keystroke,
// resize_keystroke, mouse_keystroke), in order with the keys around it.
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

// A program that acts on mouse clicks itself (jex) asks for mouse
// keystrokes: one for each press of the left button and each turn of the
// wheel. Other programs read the mouse driver.
void set_mouse_keystrokes(bool on);
bool mouse_keystrokes_wanted();

enum class mouse_action { left_press, wheel_up, wheel_down };
struct mouse_news {
    mouse_action action = mouse_action::left_press;
    int row = 0;  // the terminal's cell, 0-based
    int col = 0;
};
// What the mouse keystroke read last stands for.
const mouse_news& mouse_news_read();

// The text of the paste whose keystroke was read last; empty once any other
// keystroke has been read.
const std::string& paste_text();

// The keyboard's side: a paste arrived (its keystroke is queued by the
// caller), a keystroke was read or put back, everything waiting is dropped.
void hold_paste(std::string text);
void hold_mouse_news(const mouse_news& news);
void keystroke_read(const keystroke& k);
void keystroke_put_back(const keystroke& k);
void drop_pastes();

}  // namespace plat
