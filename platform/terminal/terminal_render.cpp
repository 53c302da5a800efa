#include "platform/terminal/terminal_render.h"

#include <cstring>

#include "platform/pc/cp437.h"

namespace plat {

namespace {

// PC colour numbers to ANSI colour numbers.
constexpr int ansi_of_pc[8] = {0, 4, 2, 6, 1, 5, 3, 7};

void append_number(std::string& out, int n) { out += std::to_string(n); }

void move_to(std::string& out, int row, int col) {
    out += "\x1b[";
    append_number(out, row + 1);
    out += ';';
    append_number(out, col + 1);
    out += 'H';
}

}  // namespace

std::string sgr_for_attribute(std::uint8_t attr, bool monochrome) {
    int fg = attr & 0x0F;
    int bg = (attr >> 4) & 0x07;
    bool blink = attr & 0x80;
    // The leading 0 resets what the previous attribute set. In colour, 0x1F splits into foreground
    // 15 and background 1 and gives "0;97;44".
    std::string p = "0";
    if (monochrome) {
        // As a monochrome display shows them.
        if (bg == 7) {
            p += ";7";
            if (fg & 8) p += ";1";
        } else {
            if (fg & 8) p += ";1";
            if ((fg & 7) == 1 && bg == 0) p += ";4";
            if ((fg & 7) == 0 && bg == 0 && !(fg & 8)) p += ";8";
        }
    } else {
        p += ';';
        append_number(p, fg >= 8 ? 90 + ansi_of_pc[fg & 7] : 30 + ansi_of_pc[fg]);
        p += ';';
        append_number(p, 40 + ansi_of_pc[bg]);
    }
    if (blink) p += ";5";
    return p;
}

std::uint8_t highlight_attribute(std::uint8_t attr, std::uint8_t around, bool monochrome) {
    if (!monochrome || attr == around || sgr_for_attribute(attr, true) != sgr_for_attribute(around, true)) return attr;
    return static_cast<std::uint8_t>(0x70 | (attr & 0x88));
}

std::string render_cursor(const text_screen& s, const render_state& state) {
    std::string out;
    bool hidden = (s.cursor_shape & 0x2000) || s.cursor_row < 0 || s.cursor_col < 0 || s.cursor_row >= s.rows ||
                  s.cursor_col >= screen_cols || s.cursor_row >= state.term_rows || s.cursor_col >= state.term_cols;
    if (hidden) return "\x1b[?25l";
    move_to(out, s.cursor_row, s.cursor_col);
    // The high byte holds the first scan line and the low byte the last: 0x0607 spans 1 and
    // becomes an underline, 0x0007 spans 7 and becomes a block.
    int start = (s.cursor_shape >> 8) & 0x1F;
    int end = s.cursor_shape & 0x1F;
    // Thin shapes (the insert cursor) are an underline, tall ones a block.
    out += (end - start <= 2) ? "\x1b[4 q" : "\x1b[2 q";
    out += "\x1b[?25h";
    return out;
}

std::string render_frame(const text_screen& s, render_state& state) {
    std::string out;
    bool full = !state.valid || state.monochrome != s.monochrome || state.screen_rows_shown != s.rows;
    if (full) {
        out += "\x1b[0m\x1b[2J";
        state.monochrome = s.monochrome;
        state.screen_rows_shown = s.rows;
    }
    int rows = state.term_rows < s.rows ? state.term_rows : s.rows;
    int cols = state.term_cols < screen_cols ? state.term_cols : screen_cols;
    // Where the terminal's cursor stands after the last character sent. A run of changed
    // neighbours thus needs one move, and -1 forces a move before the first cell.
    int at_row = -1, at_col = -1;
    int attr = -1;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const cell& now = s.cells[r][c];
            if (!full && now == state.shown[r][c]) continue;
            if (r != at_row || c != at_col) move_to(out, r, c);
            if (now.attr != attr) {
                out += "\x1b[";
                out += sgr_for_attribute(now.attr, s.monochrome);
                out += 'm';
                attr = now.attr;
            }
            out += cp437_utf8(now.ch);
            state.shown[r][c] = now;
            at_row = r;
            at_col = c + 1;
        }
    }
    state.valid = true;
    // Only an incremental frame can be empty here, since a full one has already added its clear
    // sequence.
    if (out.empty()) return out;
    out += "\x1b[0m";
    return out;
}

}  // namespace plat
