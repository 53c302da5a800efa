#include "editor/screen/console.h"

#include <cstring>

#include "editor/editor_state.h"
#include "editor/keys/read_key.h"
#include "platform/pc/colours.h"
#include "platform/pc/input_news.h"
#include "platform/pc/keyboard.h"

namespace jex {

namespace {

struct colour_set {
    std::uint8_t header, text, status, block, prompt, help, search, eof, cursor_line;
};
using namespace plat::pc_colours;

constexpr std::uint8_t reverse = attr(black, light_grey);
constexpr std::uint8_t normal = attr(light_grey, black);
constexpr std::uint8_t bright = attr(white, black);

constexpr colour_set monochrome_colours{
    .header = reverse,
    .text = normal,
    .status = reverse,
    .block = reverse,
    .prompt = bright,
    .help = normal,
    .search = normal,
    .eof = bright,
    .cursor_line = bright,
};
constexpr colour_set colour_colours{
    .header = attr(light_cyan, red),
    .text = normal,
    .status = attr(light_grey, blue),
    .block = attr(blue, light_grey),
    .prompt = bright,
    .help = attr(light_green, blue),
    .search = attr(yellow, black),
    .eof = attr(light_blue, black),
    .cursor_line = bright,
};

}  // namespace

int terminal_screen_rows() {
    int rows = plat::current_terminal_size().rows;
    // A terminal lower than this, say 10 rows, still gets a 12-row screen.
    if (rows < min_screen_rows) return min_screen_rows;
    return rows > plat::max_screen_rows ? plat::max_screen_rows : rows;
}

void set_screen_rows(int rows) {
    plat::set_screen_rows(rows);
    // Taken from the platform's own row count, not from the argument, so both rows agree with the
    // screen in use: 25 rows give status_row 24 and message_row 23.
    state.status_row = plat::screen_row_count() - 1;
    state.message_row = state.status_row - 1;
}

void init_screen() {
    state.screen_width = 80;
    set_screen_rows(terminal_screen_rows());
    plat::set_resize_keystrokes(true);
    plat::set_mouse_keystrokes(true);
    state.max_line_length = 255;
    state.screen = &plat::screen();

    // The terminal stands in for a colour VGA unless it shows no colour, when
    // the program sees a monochrome adapter.
    bool colour = !plat::screen().monochrome;
    const colour_set& c = colour ? colour_colours : monochrome_colours;
    state.header_colour = c.header;
    state.text_colour = c.text;
    state.status_colour = c.status;
    state.block_colour = c.block;
    state.prompt_colour = c.prompt;
    state.help_colour = c.help;
    state.search_colour = c.search;
    state.eof_colour = c.eof;
    state.cursor_line_colour = c.cursor_line;

    state.adapter = colour ? adapter_vga : adapter_mda;
    // CGA and EGA draw the cursor in an 8-line cell, MDA and VGA in a taller one.
    bool short_cell = state.adapter == adapter_cga || state.adapter == adapter_ega;
    state.insert_cursor = short_cell ? 0x0607 : 0x0B0C;
    state.overwrite_cursor = short_cell ? 0x0407 : 0x070B;
    modes.enhanced_keyboard = plat::enhanced_keyboard() ? 1 : 0;
}

void put_cell(int ch, int col, int row, std::uint8_t attr) {
    plat::put_cell(row, col, static_cast<std::uint8_t>(ch), attr);
}

void put_text(const char* text, int row, int col, std::uint8_t attr) {
    // Counts the characters first, so put_chars gets an exact length: twelve characters at column
    // 70 of an 80-column screen are cut to ten.
    int n = 0;
    while (text[n] != '\0' && text[n] != '\n' && col + n < state.screen_width) ++n;
    put_chars(text, n, row, col, attr);
}

void put_chars(const char* text, int count, int row, int col, std::uint8_t attr) {
    if (row < 0 || row >= plat::screen_row_count()) return;
    plat::text_screen& s = plat::screen();
    // A negative start column drops leading characters instead of shifting the text: with col -2
    // the third character lands in column 0.
    for (int i = 0; i < count && col + i < state.screen_width; ++i)
        if (col + i >= 0) s.cells[row][col + i] = {static_cast<std::uint8_t>(text[i]), attr};
    plat::mark_screen_changed();
}

void clear_to_end(int col, int row, std::uint8_t attr) {
    if (col < state.screen_width) plat::fill_cells(row, col, state.screen_width - col, ' ', attr);
}

void save_row(int row, saved_row& buffer) {
    buffer.resizes = resizes_followed();
    if (row < 0 || row >= plat::screen_row_count()) return;
    std::memcpy(buffer.cells, plat::screen().cells[row], sizeof buffer.cells);
}

void restore_row(int row, const saved_row& buffer) {
    if (buffer.resizes != resizes_followed()) {
        follow_resize(-1);
        return;
    }
    if (row < 0 || row >= plat::screen_row_count()) return;
    std::memcpy(plat::screen().cells[row], buffer.cells, sizeof buffer.cells);
    plat::mark_screen_changed();
}

void clear_screen() { plat::scroll_rect_up(0, 0, state.message_row + 1, 79, 0, normal); }

// Column comes first in the editor, row first in the platform call.
void set_cursor(int col, int row) { plat::set_cursor_position(row, col); }

void set_cursor_shape(std::uint16_t shape) { plat::set_cursor_shape(shape); }

}  // namespace jex
