#include "formatter/conversion/conversion_failures.h"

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

// Top row, left column, bottom row, right column.
constexpr kit::rect failure_window{10, 5, 12, 75};
constexpr kit::rect not_found_window{10, 25, 12, 55};

// Console texts bring their own "\n"; window texts have none and get one here.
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
    // After a scroll the row is set back to the last one, so put_cell gets no row below the
    // screen.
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
            // Filling the last column moves on at once, so a "\n" right after it leaves an empty
            // row.
            if (++col >= plat::screen_cols) next_row();
        }
    }
    // The position was kept in local copies, so it is stored only now, and the screen is shown
    // once for the whole text.
    plat::set_cursor_position(row, col);
    plat::present_now();
}

}  // namespace

void show_console_text(std::string_view text, bool drawing) {
    if (drawing)
        write_at_cursor(text);
    else
        to_standard_error(text, false);
}

void show_failure_window(std::string_view text, bool drawing) {
    if (!drawing) {
        to_standard_error(text, true);
        return;
    }
    kit::open_window(failure_window, 0, attr(yellow, red), attr(yellow, red));
    kit::print_text(text);
    plat::read_keystroke();
    kit::close_window();
    kit::show_cursor();
}

void show_listing_not_found(const std::string& name, bool drawing) {
    std::string text = " " + name + std::string(failure_text::file_not_found);
    if (!drawing) {
        to_standard_error(" " + plat::visible_text(name) + std::string(failure_text::file_not_found), true);
        return;
    }
    kit::open_window(not_found_window, 0, attr(yellow, red), attr(white, red));
    // One row: a long path loses its start, so that the message stays.
    constexpr std::size_t room = 55 - 25 - 1;
    kit::print_text(kit::fit_keeping_the_end(text, room));
    plat::read_keystroke();
}

void show_conversion_failure(const conversion_result& result, bool drawing) {
    namespace text = failure_text;
    switch (result.failure) {
        case conversion_failure::none: break;
        case conversion_failure::listing_not_found: show_listing_not_found(result.listing, drawing); break;
        case conversion_failure::cannot_write_files: show_console_text(text::cannot_write, drawing); break;
        case conversion_failure::amain_write: show_console_text(text::amain_write, drawing); break;
        case conversion_failure::adesc_write: show_console_text(text::adesc_write, drawing); break;
        case conversion_failure::amain_read: show_console_text(text::amain_read, drawing); break;
        case conversion_failure::adesc_read: show_console_text(text::adesc_read, drawing); break;
        case conversion_failure::listing_read: show_console_text(text::listing_read, drawing); break;
        case conversion_failure::work_files_in_use: show_failure_window(text::work_files_in_use, drawing); break;
        case conversion_failure::new_write: show_failure_window(text::new_write, drawing); break;
        case conversion_failure::listing_is_work_file: show_failure_window(text::listing_is_work_file, drawing); break;
        case conversion_failure::output_is_listing: show_failure_window(text::output_is_listing, drawing); break;
        case conversion_failure::output_is_work_file: show_failure_window(text::output_is_work_file, drawing); break;
    }
}

void show_leftovers(const conversion_result& result, bool drawing) {
    constexpr std::size_t room = failure_window.right - failure_window.left - 1;
    for (const std::string& path : result.leftovers) {
        std::string shown = drawing ? path : plat::visible_text(path);
        std::string text = " " + shown + std::string(failure_text::leftover);
        show_failure_window(drawing ? kit::fit_keeping_the_end(text, room) : text, drawing);
    }
}

}  // namespace fenk
