// The editor's side of the text screen: the set-up (adapter, colours, cursor
// shapes) and the primitives every drawing routine writes cells with.
// Coordinates are screen columns 0-79 and rows 0 to status_row (24 on a
// 25-row terminal); attributes are PC attribute bytes.
#pragma once
#include <cstdint>

#include "editor/editor_state.h"
#include "platform/pc/text_screen.h"

namespace jex {

// Geometry, video memory, the colour set, the adapter and its cursor shapes,
// and enhanced_keyboard; run once at start-up.
void init_screen();

// The screen is as high as the terminal, between these bounds: status_row is
// its last row and message_row the one above.
constexpr int min_screen_rows = 12;
// The rows the screen takes for the terminal's height now.
int terminal_screen_rows();
// Gives the screen `rows` rows and sets status_row and message_row for them.
void set_screen_rows(int rows);

void put_cell(int ch, int col, int row, std::uint8_t attr);
// Characters from col on until NUL, LF or the screen's last column.
void put_text(const char* text, int row, int col, std::uint8_t attr);
// Exactly `count` bytes from col on (any byte value), cut at the last column.
void put_chars(const char* text, int count, int row, int col, std::uint8_t attr);
// Blanks from col to the last column.
void clear_to_end(int col, int row, std::uint8_t attr);

// One whole screen row. A resize followed since it was saved redrew the
// screen at the new size: then restore_row redraws the screen once more
// (what was under a prompt is no longer that row) in place of the copy.
struct saved_row {
    plat::cell cells[plat::screen_cols];
    unsigned resizes = 0;
};
void save_row(int row, saved_row& buffer);
void restore_row(int row, const saved_row& buffer);

// Rows 0 to message_row + 1 blanked in attribute 0x07.
void clear_screen();
// (-1, -1) hides the cursor.
void set_cursor(int col, int row);
void set_cursor_shape(std::uint16_t shape);

}  // namespace jex
