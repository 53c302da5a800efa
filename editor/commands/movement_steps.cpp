/*
 * Supplies the store-back, redraw request and row arithmetic on which the movement commands are
 * built.
 */
#include "editor/commands/movement_steps.h"

#include "editor/editor_state.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

void leave_cursor_line(window_info* w) { store_line_buffer(w->line, w, 1); }

void request_window_redraw(window_info* w) { w->file->redraw |= redraw_current; }

long row_index(const window_info* w) { return w->cursor_row - w->top_row + 1; }

bool file_start_at_top(const window_info* w) { return w->line_number <= row_index(w); }

int page_distance(const window_info* w) { return w->page_lines > 0 ? w->page_lines : 1; }

int first_text_column(const char* text) {
    pool_count c = leading_blanks(text);
    return text[c] == line_end || text[c] == eof_mark ? 0 : static_cast<int>(c);
}

pool_pos eof_line_start(const file_info* f) {
    pool_pos mark = f->file_end - 1;
    // In an empty file the mark is at text_start, with no partial text to walk back over.
    if (mark[-1] == line_end || mark == f->text_start) return mark;
    return prev_line(mark);
}

}  // namespace jex
