#include "editor/windows/window_resize.h"

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/windows/window_records.h"

namespace jex {

namespace {

constexpr const char* resize_prompt = "Press Up or Down to change window size.  Press Return when done.";

bool ends_resizing(int code, int command) {
    if (code == key_enter || command == cmd::new_line || command == cmd::next_line_indent ||
        command == cmd::next_line_start)
        return true;
    return is_escape_key(code);
}

}  // namespace

void resize_window(window_info* w) {
    if (w->top_row == 1) {
        show_error(error_warning, w->bottom_row, "can not resize top window");
        return;
    }
    store_line_buffer(w->line, w, 1);
    saved_row under;
    save_row(w->bottom_row, under);
    show_prompt(resize_prompt, w->bottom_row);
    window_info* a = window_above(w->top_row);

    for (;;) {
        int code = read_prompted_key();
        int command = key_to_command(code);
        if (ends_resizing(code, command)) break;
        if (!a) continue;
        if (command == cmd::cursor_up && a->bottom_row > a->top_row) {
            // The first line on w's top row stays the first row of text.
            if (w->line_number == w->cursor_row - w->top_row + 1) --w->cursor_row;
            --w->top_row;
            if (a->cursor_row == a->bottom_row) {
                a->line = prev_line(a->line);
                --a->line_number;
                --a->cursor_row;
                show_cursor_position(a);
            }
            --a->bottom_row;
            redraw_window(w);
            save_row(w->bottom_row, under);
        } else if (command == cmd::cursor_down && w->bottom_row > w->top_row) {
            if (w->cursor_row == w->top_row) {
                ++w->cursor_row;
                if (pool_pos next = next_line(w->line)) {
                    w->line = next;
                    ++w->line_number;
                }
            }
            ++w->top_row;
            ++a->bottom_row;
            redraw_window(a);
        } else {
            continue;
        }
        set_page_lines(a);
        set_page_lines(w);
        draw_window_header(w);
        show_prompt(resize_prompt, w->bottom_row);
    }
    restore_row(w->bottom_row, under);
    // A window whose cursor stayed on the end-of-file line while its top row
    // went shows its text one row lower now.
    w->file->redraw |= redraw_current;
}

}  // namespace jex
