#include "editor/blocks/paste_text.h"

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

// The bytes that go into the pool at the insertion point: blanks up to the
// cursor column, then the text with a line end wherever a line would pass
// max_line_length.
struct insertion {
    std::string bytes;
    long lines_to_cursor = 0;  // line ends before the cursor's place after the paste
    int cursor_col = 0;        // the cursor's column there
    bool split = false;
};

insertion build_insertion(std::string_view text, int pad, int col, int rest) {
    const int max = state.max_line_length;
    insertion in;
    in.bytes.reserve(text.size() + static_cast<std::size_t>(pad) + text.size() / 64 + 2);
    in.bytes.append(static_cast<std::size_t>(pad), ' ');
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

long count_line_ends(const std::string& bytes) {
    long n = 0;
    for (char c : bytes) n += c == line_end;
    return n;
}

// Every window keeps its line number: those on f from line `from` on find
// their line again from `start` (the start of that line, which did not
// move); those on files behind f move with their text.
void fix_windows(const window_info* w, file_info* f, pool_pos start, long from, pool_count inserted) {
    for (window_info* v = state.window_list; v; v = v->next) {
        if (v == w) continue;
        if (v->file == f) {
            if (v->line_number >= from) {
                pool_pos p = lines_forward(start, v->line_number - from);
                if (p) v->line = p;
            }
        } else if (v->file->text_start > f->text_start) {
            v->line += inserted;
        }
        if (v->visible && v->file == f) show_line_count(v);
    }
}

}  // namespace

void paste_text(window_info* w, std::string_view text) {
    store_line_buffer(w->line, w, 1);
    if (text.find_first_not_of(eof_mark) == std::string_view::npos) return;
    file_info* f = w->file;
    const pool_pos start = w->line;
    const long line_number = w->line_number;
    const int col = w->text_col;
    const int length = static_cast<int>(line_length(start));
    const int pad = col > length ? col - length : 0;
    const pool_pos at = start + (col < length ? col : length);

    const int rest = length > col ? length - col : 0;
    insertion in = build_insertion(text, pad, col, rest);
    // On the file's last line when it has no line end (the end-of-file line,
    // or a partial last line), the text would end without one and so be
    // shown as the end-of-file line: the rest of the line is taken into the
    // insertion and a line end closes it.
    pool_count replaced = 0;
    if (start[length] == eof_mark && !(rest == 0 && !in.bytes.empty() && in.bytes.back() == line_end)) {
        in.bytes.append(at, static_cast<std::size_t>(rest));
        in.bytes += line_end;
        replaced = rest;
    }
    const pool_count size = static_cast<pool_count>(in.bytes.size()) - replaced;
    if (size >= pool_free_bytes()) {
        show_error(error_warning, w->bottom_row, "not enough memory for paste");
        return;
    }

    move_text(at + replaced + size, at + replaced, state.text_end - (at + replaced));
    std::memcpy(at, in.bytes.data(), in.bytes.size());
    state.text_end += size;
    state.load_end = state.text_end;
    f->line_count += count_line_ends(in.bytes);
    fix_file_positions(f, size);
    fix_windows(w, f, start, line_number, size);

    w->line_number = line_number + in.lines_to_cursor;
    w->line = lines_forward(start, in.lines_to_cursor);
    long below = w->bottom_row - w->cursor_row;
    w->cursor_row += static_cast<int>(in.lines_to_cursor < below ? in.lines_to_cursor : below);
    set_cursor_column(w, in.cursor_col, in.cursor_col - w->first_col);

    f->modified = 1;
    f->redraw = redraw_all;
    state.line_buffer_active = 0;
    show_free_memory();
    if (w->visible) show_line_count(w);
    if (in.split) {
        redraw_screen(w);
        show_error(error_warning, w->bottom_row, "pasted lines longer than 255 characters were split");
    }
}

}  // namespace jex
