// The text screen: the cells a PC kept in video memory, the cursor and
// whole-screen copies. Programs write cells here; a backend shows them. It is
// 80x25 unless a program (jex) gives it the terminal's height.
#pragma once
#include <cstdint>

namespace plat {

constexpr int screen_rows = 25;  // the rows of the screen unless a program sets others
constexpr int screen_cols = 80;
constexpr int max_screen_rows = 200;  // the most rows a screen can have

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
    cell cells[max_screen_rows][screen_cols];
    int rows = screen_rows;  // rows in use: cells below them are not part of the screen
    int cursor_row = 0;
    int cursor_col = 0;
    std::uint16_t cursor_shape = cursor_shape_default;
    bool monochrome = false;       // the adapter the program sees
    std::uint64_t generation = 0;  // bumped on every change, so backends know to redraw
};

// The one screen of the process ("video memory").
text_screen& screen();
// The rows the screen has now, and a new row count (1 to max_screen_rows);
// rows that come into use are blank.
int screen_row_count();
void set_screen_rows(int rows);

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
    cell cells[max_screen_rows][screen_cols];
    int cursor_row = 0;
    int cursor_col = 0;
    std::uint16_t cursor_shape = cursor_shape_default;
};
void save_whole_screen(screen_copy& out);
void restore_whole_screen(const screen_copy& copy);

// Back to a blank screen with the cursor at the top left (tests).
void reset_screen();

}  // namespace plat
