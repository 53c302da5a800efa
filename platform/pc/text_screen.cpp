/*
 * Keeps the process's single text screen in memory: a fixed grid of cells, of which the first
 * `rows` rows are in use, plus the cursor. The cell writers clip to that area, so coordinates
 * outside it are ignored instead of failing. Changes bump the generation, which present_now
 * compares with the last one shown; code that writes through screen() directly has to call
 * mark_screen_changed itself.
 */
#include "platform/pc/text_screen.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace {
text_screen the_screen;

bool inside(int row, int col) { return row >= 0 && row < the_screen.rows && col >= 0 && col < screen_cols; }
}  // namespace

text_screen& screen() { return the_screen; }

int screen_row_count() { return the_screen.rows; }

void set_screen_rows(int rows) {
    rows = std::clamp(rows, 1, max_screen_rows);
    if (rows == the_screen.rows) return;
    // Only rows coming into use are blanked: going from 25 to 50 clears rows 25 to 49. Shrinking
    // leaves old cells in the array, so this also wipes them when the screen grows again.
    for (int r = the_screen.rows; r < rows; ++r)
        for (auto& c : the_screen.cells[r]) c = cell{};
    the_screen.rows = rows;
    mark_screen_changed();
}

void mark_screen_changed() { ++the_screen.generation; }

void put_cell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    if (!inside(row, col)) return;
    the_screen.cells[row][col] = {ch, attr};
    mark_screen_changed();
}

cell get_cell(int row, int col) {
    if (!inside(row, col)) return {};
    return the_screen.cells[row][col];
}

int put_text(int row, int col, const char* text, std::uint8_t attr) {
    if (row < 0 || row >= the_screen.rows) return 0;
    int written = 0;
    for (; *text && col < screen_cols; ++text, ++col) {
        // Characters left of column 0 are skipped but still use up a column: "hello" at column -2
        // stores "llo" from column 0 and returns 3.
        if (col >= 0) {
            the_screen.cells[row][col] = {static_cast<std::uint8_t>(*text), attr};
            ++written;
        }
    }
    mark_screen_changed();
    return written;
}

void fill_cells(int row, int col, int count, std::uint8_t ch, std::uint8_t attr) {
    if (row < 0 || row >= the_screen.rows) return;
    for (int i = 0; i < count; ++i) {
        int c = col + i;
        if (c >= 0 && c < screen_cols) the_screen.cells[row][c] = {ch, attr};
    }
    mark_screen_changed();
}

namespace {
void clamp_rect(int& top, int& left, int& bottom, int& right) {
    top = std::max(top, 0);
    left = std::max(left, 0);
    bottom = std::min(bottom, the_screen.rows - 1);
    right = std::min(right, screen_cols - 1);
}
}  // namespace

void scroll_rect_up(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
    clamp_rect(top, left, bottom, right);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    // The height is that of the clipped rectangle. A negative or too large count also clears
    // everything, since the copy loop then never runs.
    if (lines <= 0 || lines > height) lines = height;  // BIOS: 0 clears the whole rectangle
    int width = right - left + 1;
    // Goes downwards so that each source row is read before it is overwritten: rows 2 to 5
    // scrolled by 1 copy 3 to 2, 4 to 3 and 5 to 4, then row 5 is blanked.
    for (int r = top; r + lines <= bottom; ++r)
        std::memcpy(&the_screen.cells[r][left], &the_screen.cells[r + lines][left], width * sizeof(cell));
    for (int r = bottom - lines + 1; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) the_screen.cells[r][c] = {' ', attr};
    mark_screen_changed();
}

void scroll_rect_down(int top, int left, int bottom, int right, int lines, std::uint8_t attr) {
    clamp_rect(top, left, bottom, right);
    if (top > bottom || left > right) return;
    int height = bottom - top + 1;
    if (lines <= 0 || lines > height) lines = height;
    int width = right - left + 1;
    // Bottom first, because here the source rows lie above their targets.
    for (int r = bottom; r - lines >= top; --r)
        std::memcpy(&the_screen.cells[r][left], &the_screen.cells[r - lines][left], width * sizeof(cell));
    for (int r = top; r < top + lines; ++r)
        for (int c = left; c <= right; ++c) the_screen.cells[r][c] = {' ', attr};
    mark_screen_changed();
}

// Not clamped: a position off the screen is kept and makes cursor_hidden return true.
void set_cursor_position(int row, int col) {
    the_screen.cursor_row = row;
    the_screen.cursor_col = col;
    mark_screen_changed();
}

void set_cursor_shape(std::uint16_t shape) {
    the_screen.cursor_shape = shape;
    mark_screen_changed();
}

bool cursor_hidden() {
    const auto& s = the_screen;
    return (s.cursor_shape & 0x2000) != 0 || s.cursor_row < 0 || s.cursor_row >= s.rows || s.cursor_col < 0 ||
           s.cursor_col >= screen_cols;
}

// Copies all max_screen_rows rows, used or not, but not the row count, so a restore leaves the
// current number of rows in force.
void save_whole_screen(screen_copy& out) {
    std::memcpy(out.cells, the_screen.cells, sizeof out.cells);
    out.cursor_row = the_screen.cursor_row;
    out.cursor_col = the_screen.cursor_col;
    out.cursor_shape = the_screen.cursor_shape;
}

void restore_whole_screen(const screen_copy& copy) {
    std::memcpy(the_screen.cells, copy.cells, sizeof copy.cells);
    the_screen.cursor_row = copy.cursor_row;
    the_screen.cursor_col = copy.cursor_col;
    the_screen.cursor_shape = copy.cursor_shape;
    mark_screen_changed();
}

// Also goes back to 25 rows and generation 0; only monochrome survives.
void reset_screen() {
    bool mono = the_screen.monochrome;
    the_screen = text_screen{};
    the_screen.monochrome = mono;
}

}  // namespace plat
