#include "editor/blocks/paste_text.h"

#include <string>

#include "editor/blocks/range_block_moves.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

// The bytes that go in at the cursor column: the text with a line end
// wherever a line would pass max_line_length, counting from the cursor
// column on the first line and the rest of the cursor line on the last.
struct insertion {
    std::string bytes;
    long lines_to_cursor = 0;  // line ends before the cursor's place after the paste
    int cursor_col = 0;        // the cursor's column there
    bool split = false;
};

insertion build_insertion(std::string_view text, int col, int rest) {
    const int max = longest_line();
    insertion in;
    in.bytes.reserve(text.size() + text.size() / 64 + 2);
    for (char c : text) {
        if (c == eof_mark) continue;
        if (c == line_end) {
            in.bytes += line_end;
            ++in.lines_to_cursor;
            col = 0;
            continue;
        }
        if (col >= max) {
            in.bytes += line_end;
            ++in.lines_to_cursor;
            col = 0;
            in.split = true;
        }
        in.bytes += c;
        ++col;
    }
    in.cursor_col = col;
    // The rest of the cursor line follows the text; it goes to a line of its
    // own when the two together would be too long.
    if (col > 0 && rest > 0 && col + rest > max) {
        in.bytes += line_end;
        in.split = true;
    }
    return in;
}

}  // namespace

void paste_text(window_info* w, std::string_view text) {
    store_line_buffer(w->line, w, 1);
    if (text.find_first_not_of(eof_mark) == std::string_view::npos) return;
    const int col = w->text_col;
    const int length = static_cast<int>(line_length(w->line));
    const int rest = length > col ? length - col : 0;
    const insertion in = build_insertion(text, col, rest);

    text_insertion how;
    how.memory_warning = "not enough memory for paste";
    how.end_last_line = true;
    if (insert_text_at_cursor(w, in.bytes.data(), static_cast<pool_count>(in.bytes.size()), how) != 0) return;

    // The cursor goes right after the pasted text.
    w->line_number += in.lines_to_cursor;
    w->line = lines_forward(w->line, in.lines_to_cursor);
    long below = w->bottom_row - w->cursor_row;
    w->cursor_row += static_cast<int>(in.lines_to_cursor < below ? in.lines_to_cursor : below);
    set_cursor_column(w, in.cursor_col, in.cursor_col - w->first_col);
    if (w->visible) show_line_count(w);
    if (in.split) {
        redraw_screen(w);
        show_error(error_warning, w->bottom_row, "pasted lines longer than 254 characters were split");
    }
}

}  // namespace jex
