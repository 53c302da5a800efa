// The 80x25 text screen: the cells a PC kept in video memory, the cursor and
// whole-screen copies. Programs write cells here; a backend shows them.
#pragma once
#include <cstdint>

namespace plat {

constexpr int screen_rows = 25;
constexpr int screen_cols = 80;

struct cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const cell&) const = default;
};

// BIOS cursor shapes: start scan line in the high byte, end line in the low.
// A start line with bit 5 set hides the cursor.
constexpr std::uint16_t cursor_shape_hidden = 0x2000;
constexpr std::uint16_t cursor_shape_default = 0x0607;

struct text_screen {
    cell cells[screen_rows][screen_cols];
    int cursor_row = 0;
    int cursor_col = 0;
    std::uint16_t cursor_shape = cursor_shape_default;
    bool monochrome = false;     // the adapter the program sees
    std::uint64_t generation = 0; // bumped on every change, so backends know to redraw
};

// The one screen of the process ("video memory").
text_screen& screen();

void put_cell(int row, int col, std::uint8_t ch, std::uint8_t attr);
cell get_cell(int row, int col);
// Writes text from (row, col) on, clipped at the right edge; returns cells written.
int put_text(int row, int col, const char* text, std::uint8_t attr);
void fill_cells(int row, int col, int count, std::uint8_t ch, std::uint8_t attr);
// BIOS scroll of a rectangle (inclusive, 0-based); lines 0 clears it.
void scroll_rect_up(int top, int left, int bottom, int right, int lines, std::uint8_t attr);
void scroll_rect_down(int top, int left, int bottom, int right, int lines, std::uint8_t attr);

void set_cursor_position(int row, int col);
void set_cursor_shape(std::uint16_t shape);
bool cursor_hidden();
void mark_screen_changed();

struct screen_copy {
    cell cells[screen_rows][screen_cols];
    int cursor_row = 0;
    int cursor_col = 0;
    std::uint16_t cursor_shape = cursor_shape_default;
};
void save_whole_screen(screen_copy& out);
void restore_whole_screen(const screen_copy& copy);

// Back to a blank screen with the cursor at the top left (tests).
void reset_screen();

}  // namespace plat
