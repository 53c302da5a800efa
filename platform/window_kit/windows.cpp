/*
 * Keeps a stack of text windows on the screen, the last one opened being the active one.
 * open_window saves the cells it is about to cover, draws the window and pushes it; printing,
 * centring and clearing act on the top of the stack; close_window puts the saved cells back and
 * pops. Since each window holds a copy of what lay under it, windows come off in reverse order of
 * opening. The stack, settings and cursor flag share one state object, and output calls return
 * quietly when no window is open.
 */
#include "platform/window_kit/windows.h"

#include <algorithm>
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/pc/clock.h"
#include "platform/pc/colours.h"
#include "platform/terminal/frame.h"
#include "platform/window_kit/box_chars.h"
#include "platform/window_kit/format.h"

namespace kit {

namespace {

struct saved_cell {
    int row, col;
    plat::cell value;
};

struct kit_window {
    int handle = 0;
    int top = 0, left = 0, bottom = 0, right = 0;
    int border_type = 0;
    int border_attr = 0;
    int window_attr = 0;
    int attr = 0;  // current text attribute
    // Relative to the inside. col can equal the inside width: the line is then full, and the break
    // waits for the next character.
    int row = 0, col = 0;
    std::vector<saved_cell> under;  // what the window and its shadow cover
};

struct kit_state {
    std::vector<kit_window> stack;
    int next_handle = 1;
    bool esc_allowed = true;
    int last_error = 0;
    std::uint16_t hidden_shape = 0;
    bool cursor_hidden = false;
};

kit_state kit;

// The pointer goes into the vector, so opening or closing a window makes it stale.
kit_window* active() { return kit.stack.empty() ? nullptr : &kit.stack.back(); }

bool has_border(const kit_window& w) { return w.border_type != 5; }

// Rows 2-6 and columns 10-30 with a border give an inside of rows 3-5 and columns 11-29.
rect inside_of(const kit_window& w) {
    int b = has_border(w) ? 1 : 0;
    return {w.top + b, w.left + b, w.bottom - b, w.right - b};
}

// Must run before the cell is drawn over. Cells off the screen are skipped, so a shadow may hang
// over the edge.
void keep(kit_window& w, int row, int col) {
    if (row < 0 || row >= plat::screen_rows || col < 0 || col >= plat::screen_cols) return;
    w.under.push_back({row, col, plat::get_cell(row, col)});
}

void draw_border(const kit_window& w) {
    const box_set& b = box_chars(w.border_type);
    auto a = static_cast<std::uint8_t>(w.border_attr);
    plat::put_cell(w.top, w.left, b.top_left, a);
    plat::put_cell(w.top, w.right, b.top_right, a);
    plat::put_cell(w.bottom, w.left, b.bottom_left, a);
    plat::put_cell(w.bottom, w.right, b.bottom_right, a);
    for (int c = w.left + 1; c < w.right; ++c) {
        plat::put_cell(w.top, c, b.top, a);
        plat::put_cell(w.bottom, c, b.bottom, a);
    }
    for (int r = w.top + 1; r < w.bottom; ++r) {
        plat::put_cell(r, w.left, b.left, a);
        plat::put_cell(r, w.right, b.right, a);
    }
}

void fill_inside(const kit_window& w, int attr) {
    rect in = inside_of(w);
    for (int r = in.top; r <= in.bottom; ++r)
        plat::fill_cells(r, in.left, in.right - in.left + 1, ' ', static_cast<std::uint8_t>(attr));
}

void place_hardware_cursor(const kit_window& w) {
    rect in = inside_of(w);
    plat::set_cursor_position(in.top + w.row, in.left + w.col);
}

void new_line(kit_window& w) {
    rect in = inside_of(w);
    w.col = 0;
    // On the last inside row the text moves up and row stays; with an inside of rows 3-5 and row
    // 2, 3 + 2 + 1 passes 5.
    if (in.top + w.row + 1 > in.bottom) {
        plat::scroll_rect_up(in.top, in.left, in.bottom, in.right, 1, static_cast<std::uint8_t>(w.attr));
    } else {
        ++w.row;
    }
}

void put_char(kit_window& w, unsigned char ch) {
    rect in = inside_of(w);
    int width = in.right - in.left + 1;
    switch (ch) {
        case '\n': new_line(w); return;
        case '\r': w.col = 0; return;
        case '\b':
            if (w.col > 0) --w.col;
            return;
        case '\a': return;
        case '\t': {
            // From column 3 the next stop is 8, from column 8 it is 16. Spaces overwrite the cells
            // on the way and stop at the right edge, so a tab does not wrap.
            int next = (w.col / 8 + 1) * 8;
            while (w.col < next && w.col < width) put_char(w, ' ');
            return;
        }
        default: break;
    }
    // Breaking here rather than after the write keeps text that exactly fills the last row from
    // scrolling the window.
    if (w.col >= width) new_line(w);
    plat::put_cell(in.top + w.row, in.left + w.col, ch, static_cast<std::uint8_t>(w.attr));
    ++w.col;
}

}  // namespace

int open_window(int top, int left, int bottom, int right, int border_type, int border_attr, int window_attr) {
    kit.last_error = 0;
    // A border needs a difference of 2, which is three rows and columns, to leave one inside cell;
    // without a border a single cell will do.
    int min_size = border_type == 5 ? 0 : 2;
    if (bottom - top < min_size || right - left < min_size || top < 0 || left < 0 || bottom >= plat::screen_rows ||
        right >= plat::screen_cols) {
        kit.last_error = 2;
        return 0;
    }
    kit_window w;
    w.handle = kit.next_handle++;
    w.top = top, w.left = left, w.bottom = bottom, w.right = right;
    w.border_type = border_type;
    w.border_attr = border_attr;
    w.window_attr = window_attr;
    w.attr = window_attr;
    // Saved before the border and fill are drawn, or close_window would put back the window
    // itself.
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) keep(w, r, c);
    if (has_border(w)) draw_border(w);
    fill_inside(w, window_attr);
    kit.stack.push_back(std::move(w));
    place_hardware_cursor(kit.stack.back());
    plat::present_if_due();
    return kit.stack.back().handle;
}

void close_window() {
    kit_window* w = active();
    if (!w) return;
    // Put back in reverse order: the shadow first, then what the window covered.
    for (auto it = w->under.rbegin(); it != w->under.rend(); ++it)
        plat::put_cell(it->row, it->col, it->value.ch, it->value.attr);
    kit.stack.pop_back();
    // The window below kept its own row and col, so printing carries on where it stopped.
    if (kit_window* below = active()) place_hardware_cursor(*below);
    plat::present_if_due();
}

void close_all_windows() {
    while (!kit.stack.empty()) close_window();
}

int window_count() { return static_cast<int>(kit.stack.size()); }

void add_shadow(int attr) {
    kit_window* w = active();
    if (!w) return;
    auto a = static_cast<std::uint8_t>(attr);
    auto shade = [&](int r, int c) {
        if (r < 0 || r >= plat::screen_rows || c < 0 || c >= plat::screen_cols) return;
        keep(*w, r, c);
        plat::put_cell(r, c, plat::get_cell(r, c).ch, a);
    };
    // For rows 2-6 and columns 10-30 the shadow is columns 31-32 on rows 3-7, then row 7 from
    // column 12 to 30, so the two loops share no cell.
    for (int r = w->top + 1; r <= w->bottom + 1; ++r) {
        shade(r, w->right + 1);
        shade(r, w->right + 2);
    }
    for (int c = w->left + 2; c <= w->right; ++c) shade(w->bottom + 1, c);
}

void print_text(std::string_view text) {
    kit_window* w = active();
    if (!w) return;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto ch = static_cast<unsigned char>(text[i]);
        // An ESC with too few bytes after it, or with an unknown letter, falls through and is
        // printed as a character.
        if (ch == 0x1B && i + 1 < text.size()) {
            char kind = text[i + 1];
            if (kind == 'A' && i + 2 < text.size()) {
                w->attr = static_cast<unsigned char>(text[i + 2]);
                i += 2;
                continue;
            }
            if (kind == 'L') {
                w->attr ^= 0x80;
                ++i;
                continue;
            }
        }
        put_char(*w, ch);
    }
    place_hardware_cursor(*w);
    plat::present_if_due();
}

void print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format_text(format, args);
    va_end(args);
    print_text(text);
}

void set_window_cursor(int row, int col) {
    kit_window* w = active();
    if (!w) return;
    rect in = inside_of(*w);
    w->row = std::clamp(row, 0, in.bottom - in.top);
    w->col = std::clamp(col, 0, in.right - in.left);
    place_hardware_cursor(*w);
}

void centre_text(int row, int attr, std::string_view text) {
    kit_window* w = active();
    if (!w) return;
    rect in = inside_of(*w);
    int width = in.right - in.left + 1;
    if (row < 0 || row > in.bottom - in.top) return;
    if (static_cast<int>(text.size()) > width) text = text.substr(0, static_cast<std::size_t>(width));
    // An odd cell of space goes to the right: 4 characters in a width of 19 get 7 cells before
    // them and 8 after.
    int col = in.left + (width - static_cast<int>(text.size())) / 2;
    for (unsigned char ch : text) plat::put_cell(in.top + row, col++, ch, static_cast<std::uint8_t>(attr));
    plat::present_if_due();
}

void clear_window(int attr) {
    kit_window* w = active();
    if (!w) return;
    fill_inside(*w, attr);
    w->row = 0;
    w->col = 0;
    place_hardware_cursor(*w);
}

int window_attr() {
    kit_window* w = active();
    return w ? w->attr : plat::attr(plat::light_grey, plat::black);
}

rect active_inside() {
    kit_window* w = active();
    if (!w) return {0, 0, plat::screen_rows - 1, plat::screen_cols - 1};
    return inside_of(*w);
}

void hide_cursor() {
    // A second call would save the hidden shape over the real one.
    if (kit.cursor_hidden) return;
    kit.hidden_shape = plat::screen().cursor_shape;
    kit.cursor_hidden = true;
    plat::set_cursor_shape(plat::cursor_shape_hidden);
}

void show_cursor() {
    if (!kit.cursor_hidden) return;
    kit.cursor_hidden = false;
    // Bit 0x2000 is cleared whatever was saved: 0x2607 comes back as 0x0607.
    plat::set_cursor_shape(kit.hidden_shape & static_cast<std::uint16_t>(~0x2000));
}

std::unique_ptr<plat::screen_copy> save_screen() {
    auto copy = std::make_unique<plat::screen_copy>();
    plat::save_whole_screen(*copy);
    return copy;
}

// Takes ownership, so a copy serves for one restore and is freed afterwards; null is ignored.
void restore_screen(std::unique_ptr<plat::screen_copy> copy) {
    if (copy) plat::restore_whole_screen(*copy);
}

void delay(int ticks) { plat::delay_ticks(ticks); }

void set_esc_allowed(bool on) { kit.esc_allowed = on; }
bool esc_allowed() { return kit.esc_allowed; }
int last_error() { return kit.last_error; }
void set_last_error(int code) { kit.last_error = code; }

// Forgets the open windows without putting their cells back, and handles start from 1 again.
void reset_windows() { kit = kit_state{}; }

}  // namespace kit
