#include "editor/screen/status_line.h"

#include <cstdio>
#include <cstring>

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

constexpr int indicator_col = 67;

void status_text(const char* text, int col) { put_text(text, state.status_row, col, state.status_colour); }

// Blanking first lets 9 replace 10 without a stray digit. The cleared count does not cut the
// number, so it must cover the longest value expected.
void status_number(long long value, int col, int cleared) {
    plat::fill_cells(state.status_row, col, cleared, ' ', state.status_colour);
    char digits[24];
    std::snprintf(digits, sizeof digits, "%lld", value);
    status_text(digits, col);
}

void status_char(int ch, int col) { put_cell(ch, col, state.status_row, state.status_colour); }

}  // namespace

// Picks the smallest unit that fits and rounds down: 9999999 is printed whole, 10000000 becomes
// 9765K, and 1024000000 becomes 976M. Negative input counts as 0.
void format_free_space(long long bytes, char out[9]) {
    if (bytes < 0) bytes = 0;
    constexpr long long most_digits = 9999999LL;    // seven
    constexpr long long most_with_unit = 999999LL;  // six and the unit letter
    char figure[32];
    if (bytes <= most_digits) {
        std::snprintf(figure, sizeof figure, "%lld", bytes);
    } else if (bytes / 1024 <= most_with_unit) {
        std::snprintf(figure, sizeof figure, "%lldK", bytes / 1024);
    } else if (bytes / (1024 * 1024) <= most_with_unit) {
        std::snprintf(figure, sizeof figure, "%lldM", bytes / (1024 * 1024));
    } else {
        long long gb = bytes / (1024LL * 1024 * 1024);
        // Capping at 999999G keeps even the largest value within seven characters.
        std::snprintf(figure, sizeof figure, "%lldG", gb < most_with_unit ? gb : most_with_unit);
    }
    // At most seven characters are copied, so the terminator lands at index 7 or below, inside
    // out.
    std::size_t n = strnlen(figure, 7);
    std::memcpy(out, figure, n);
    out[n] = '\0';
}

void show_file_count() { status_number(state.file_count, 3, 2); }
void show_window_count() { status_number(state.window_count, 8, 2); }

void show_free_memory() {
    char figure[9];
    format_free_space(pool_free_bytes(), figure);
    plat::fill_cells(state.status_row, 16, 8, ' ', state.status_colour);
    status_text(figure, 16);
}

// Both texts are six characters wide, so either one fully covers the other.
void show_indent_mode() { status_text(modes.indent_mode ? "Indent" : "      ", 24); }
void show_search_case() { status_text(state.search_case == ignore_case ? "Ignore" : "Match ", 32); }

void show_left_margin() {
    // Up to three digits (the margin is left of the right margin, at most 256).
    status_char(0xB5, 40);
    // Margins are held counting from 0 and shown counting from 1.
    status_number(modes.left_margin + 1, 41, 3);
}

void show_right_margin() {
    // Blanks, then the margin ending at column 47 and its symbol on 48. Column
    // 43 is left alone: a left margin of three digits ends there.
    plat::fill_cells(state.status_row, 44, 3, ' ', state.status_colour);
    char digits[16];
    int n = std::snprintf(digits, sizeof digits, "%d", modes.right_margin + 1);
    // Starting at 48 - n aligns the number right: 80 begins at column 46 and 256 at 45, both
    // ending on 47.
    status_text(digits, 48 - n);
    status_char(0xC6, 48);
}

void show_paragraph_margin() {
    status_char(0x14, 51);
    status_char('=', 52);
    status_number(modes.paragraph_margin + 1, 53, 3);
}

void show_word_wrap() { status_text(modes.word_wrap ? "WW" : "  ", 56); }
void show_line_ending() { status_text(modes.line_ending == line_ending_crlf ? "CRLF" : "LF  ", 60); }
void show_trim() { status_char(modes.trim_trailing ? 'T' : ' ', 66); }
void show_eof_mark() { status_char(modes.omit_eof_mark == 0 ? 'Z' : ' ', 77); }
void show_cursor_sync() { status_char(modes.cursor_sync ? 'X' : ' ', 78); }
void show_insert_mode() { status_char(modes.insert_mode ? 'i' : 'o', 79); }

void draw_status_line() {
    plat::fill_cells(state.status_row, 0, 80, ' ', state.status_colour);
    status_text("F=   W=", 1);
    show_file_count();
    show_window_count();
    status_text("mem=", 12);
    show_free_memory();
    show_indent_mode();
    show_search_case();
    show_left_margin();
    show_right_margin();
    show_paragraph_margin();
    show_word_wrap();
    show_line_ending();
    show_trim();
    show_search_indicator(state.indicator_shown ? indicator_wrapped : indicator_blank, state.status_colour);
    show_eof_mark();
    show_cursor_sync();
    show_insert_mode();
}

void show_search_indicator(int index, std::uint8_t attr) {
    static const char* const texts[] = {"          ", "wrapped...", "searching "};
    if (index < 0 || index > 2) index = 0;
    put_text(texts[index], state.status_row, indicator_col, attr);
}

}  // namespace jex
