/*
 * Draws the information row above a window, field by field at fixed columns of an 80-column
 * layout. The field routines blank their own cells before writing, so they can be called alone
 * after a change or together for the whole row. The row is worked out from the window's top text
 * row, which must therefore be at least 1.
 */
#include "editor/screen/window_header.h"

#include <cstdio>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/screen/console.h"

namespace jex {

namespace {

constexpr int name_col = 5;
constexpr int name_width = 45;
constexpr int attributes_col = 52;
constexpr int count_col = 60;
constexpr int count_width = 7;
constexpr int position_col = 68;

int header_row(const window_info* w) { return w->top_row - 1; }

void header_text(const window_info* w, const char* text, int col) {
    put_text(text, header_row(w), col, state.header_colour);
}

void header_blanks(const window_info* w, int col, int count) {
    plat::fill_cells(header_row(w), col, count, ' ', state.header_colour);
}

}  // namespace

void show_file_number(const window_info* w) {
    header_blanks(w, 0, 3);
    char digits[16];
    int n = std::snprintf(digits, sizeof digits, "%d", w->file->file_number);
    // A single digit is set in column 1 to line up with two-digit numbers: 7 gives " 7" and 12
    // gives "12", with the letter following in column 2.
    header_text(w, digits, n == 1 ? 1 : 0);
    put_cell(w->letter, 2, header_row(w), state.header_colour);
}

void show_file_name(const window_info* w) {
    header_blanks(w, name_col, name_width);
    const std::string& name = w->file->name;
    int shown = name.size() < name_width ? static_cast<int>(name.size()) : name_width;
    put_chars(name.data(), shown, header_row(w), name_col, state.header_colour);

    int a = w->file->attributes;
    // Each set bit shows its letter and each clear bit a dash, so 0x21 reads "A--R".
    char letters[5] = {
        (a & 0x20) ? 'A' : '-', (a & 0x04) ? 'S' : '-', (a & 0x02) ? 'H' : '-', (a & 0x01) ? 'R' : '-', '\0',
    };
    header_text(w, letters, attributes_col);
}

void show_line_count(const window_info* w) {
    header_blanks(w, count_col, count_width);
    char digits[24];
    long count = w->file->line_count;
    // Seven cells: a count too long for them is shown in thousands.
    if (count <= 9999999L)
        std::snprintf(digits, sizeof digits, "%ld", count);
    else
        std::snprintf(digits, sizeof digits, "%ldK", count / 1000);
    header_text(w, digits, count_col);
}

void show_cursor_position(const window_info* w) {
    header_blanks(w, position_col, 80 - position_col);
    char field[32];
    int n = std::snprintf(field, sizeof field, "%ld:%d", w->line_number, w->text_col + 1);
    // Aligned right to end in column 79: "120:7" has five characters and starts at column 75.
    header_text(w, field, 80 - n);
    show_modified_mark(w);
}

void show_modified_mark(const window_info* w) {
    put_cell(w->file->modified == 1 ? '*' : ' ', 4, header_row(w), state.header_colour);
}

void draw_window_header(const window_info* w) {
    // The gaps between fields belong to no field routine, so the whole row is cleared here first.
    header_blanks(w, 0, 80);
    show_file_number(w);
    show_file_name(w);
    header_text(w, " s=", 57);
    show_line_count(w);
    show_cursor_position(w);
}

}  // namespace jex
