#include "formatter/conversion/conversion_failures.h"

#include "formatter/fenk_exit.h"
#include "formatter/fenk_globals.h"
#include "platform/dos/console.h"
#include "platform/pc/colours.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/frame.h"
#include "platform/util/unique_fd.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

constexpr kit::rect failure_window{10, 5, 12, 75};
constexpr kit::rect not_found_window{10, 25, 12, 55};

void to_standard_error(std::string_view text, bool add_line_end) {
    plat::write_fully(2, text.data(), text.size());
    if (add_line_end) plat::write_fully(2, "\n", 1);
}

// The console's teletype output: characters at the cursor in the attribute
// the cells already have, "\n" to the start of the next row, scrolling the
// whole screen at the bottom.
void write_at_cursor(std::string_view text) {
    auto& s = plat::screen();
    int row = s.cursor_row, col = s.cursor_col;
    auto next_row = [&] {
        col = 0;
        if (++row >= plat::screen_rows) {
            plat::scroll_rect_up(0, 0, plat::screen_rows - 1, plat::screen_cols - 1, 1, attr(light_grey, black));
            row = plat::screen_rows - 1;
        }
    };
    for (char c : text) {
        if (c == '\n') {
            next_row();
        } else if (c == '\r') {
            col = 0;
        } else {
            plat::put_cell(row, col, static_cast<std::uint8_t>(c), plat::get_cell(row, col).attr);
            if (++col >= plat::screen_cols) next_row();
        }
    }
    plat::set_cursor_position(row, col);
    plat::present_now();
}

}  // namespace

void show_console_text(std::string_view text) {
    if (state.drawing)
        write_at_cursor(text);
    else
        to_standard_error(text, false);
}

void show_failure_window(std::string_view text) {
    if (!state.drawing) {
        to_standard_error(text, true);
        return;
    }
    kit::open_window(failure_window, 0, attr(yellow, red), attr(yellow, red));
    kit::print_text(text);
    plat::read_keystroke();
    kit::close_window();
    kit::show_cursor();
}

void show_listing_not_found(const std::string& name) {
    if (!state.drawing) {
        to_standard_error(" " + plat::visible_text(name) + " - File not found", true);
        return;
    }
    std::string text = " " + name + " - File not found";
    kit::open_window(not_found_window, 0, attr(yellow, red), attr(white, red));
    // One row: a long path loses its start, so that the message stays.
    constexpr std::size_t room = 55 - 25 - 1;
    kit::print_text(kit::fit_keeping_the_end(text, room));
    plat::read_keystroke();
    fenk_exit();
}

}  // namespace fenk
