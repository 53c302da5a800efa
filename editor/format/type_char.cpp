#include "editor/format/type_char.h"

#include "editor/command_numbers.h"
#include "editor/commands/pool_line_edits.h"
#include "editor/commands/tabs.h"
#include "editor/editor_state.h"
#include "editor/format/wrap_line.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer_edits.h"

namespace jex {

void type_char(window_info* w) {
    const int key = state.key;
    // LF and 0x1A would break the pool's line structure: they are never typed.
    if (on_eof_line(w) || key < 0 || key >= 256 || key == line_end || key == eof_mark) return;
    file_info* f = w->file;
    if (w->text_col >= state.max_line_length) {
        show_error(error_warning, w->bottom_row, "cannot insert more characters");
        return;
    }

    load_cursor_line(w);
    const int len = buffer_length();
    const bool partial = on_partial_line(w);
    int pad = w->text_col > len ? w->text_col - len : 0;
    if (partial) ++pad;
    const int shift = modes.insert_mode || w->text_col >= len ? 1 : 0;

    if (len + pad + shift >= state.max_line_length) {
        show_error(error_warning, w->bottom_row, "no more room to add");
    } else {
        if (partial) {
            if (!complete_partial_line(w)) return;
            --pad;
        }
        if (pad != 0 || shift != 0) {
            const int from = w->text_col < len ? w->text_col : len;
            buffer_insert(from, pad + shift, ' ');
        }
        state.line_buffer[w->text_col] = static_cast<char>(key);

        f->redraw = redraw_others;
        update_edited_line(w);
        if (w->screen_col < state.screen_width - 1) {
            draw_cursor_line(w);
            ++w->screen_col;
        } else {
            ++w->first_col;
            f->redraw = redraw_current;
        }
        ++w->text_col;
        // The completed line has a new end-of-file line below it, in every
        // window on the file.
        if (partial) f->redraw = redraw_all;
    }

    set_cursor_column(w, w->text_col, w->screen_col);
    f->modified = 1;
    if (modes.word_wrap) {
        state.command = cmd::wrap;
        wrap_line(w);
    }
}

}  // namespace jex
