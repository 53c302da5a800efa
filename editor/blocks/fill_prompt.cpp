#include "editor/blocks/fill_prompt.h"

#include "editor/screen/console.h"
#include "editor/screen/messages.h"

namespace jex {

int fill_character_prompt(const window_info* w) {
    saved_row row;
    save_row(w->bottom_row, row);
    show_prompt("Enter character to fill block (ESC to exit): ", w->bottom_row);
    int key = read_prompted_key();
    restore_row(w->bottom_row, row);
    return key >= 0 && key < 256 ? key : -1;
}

}  // namespace jex
