// The kit's bar menus. A menu is defined between menu_begin and menu_end and
// shown by menu_run; definitions nest, so a select routine may define and run
// a menu of its own. Choosing an item (Enter, the left button on it, its
// quick-select character or its hot key) runs its select routine, after which
// the menu stays up; it is left only with Esc (or the right button), and only
// while the Esc flag allows it.
#pragma once
#include <cstdint>

#include "platform/window_kit/hot_keys.h"

namespace kit {

constexpr int menu_vertical = 2;
constexpr int menu_horizontal = 1;

// Starts a definition; `open` runs when the menu's window has been opened.
void menu_begin(int top, int left, int bottom, int right, int border_type, int border_attr, int window_attr,
                kit_routine open);
// An item at a 0-based position inside the menu's window. The first
// occurrence of the quick-select character in the text is shown in the
// quick-select attribute. `select` may be null (the item then does nothing).
void menu_item(int row, int col, const char* text, char quick_select, int tag, int flags, kit_routine select,
               std::uint16_t hot_key, int help);
// The item is shown in the non-selectable attribute and cannot be chosen.
void disable_item(int tag);
// Ends the definition; the bar starts on the item with the initial tag. A bar
// width of 0 makes the bar as wide as each item's text.
void menu_end(int initial_tag, int menu_type, int bar_width, int text_position, int text_attr, int quick_attr,
              int non_select_attr, int bar_attr);
// Shows the menu last ended and handles it until it is left; returns -1 (last
// error 1 for Esc, 2 when the window cannot be opened).
int menu_run();

void reset_menus();

}  // namespace kit
