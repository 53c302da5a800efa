#include "editor/format/reflow.h"

#include "editor/command_numbers.h"
#include "editor/commands/character_deletion.h"
#include "editor/commands/line_breaking.h"
#include "editor/editor_state.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"

namespace jex {

pull_up pull_up_next_line(window_info* v) {
    load_cursor_line(v);
    const int lb = buffer_length();
    pool_pos n = next_line(v->line);
    if (!n || *n == eof_mark || !buffer_has_line_end()) return pull_up::refused;
    const int gap = lb > 0 && state.line_buffer[lb - 1] == '.' ? 2 : 1;
    // Checked here as the join checks it, so that the join is never refused:
    // a refusal would stop the wrapping with a warning.
    if (lb + gap + 1 + line_length(n) >= state.max_line_length) return pull_up::refused;
    // The join stores the line with the blanks in place of its LF before the
    // next line's own leading blanks go: the pool must take them.
    if (buffer_growth() + gap - 1 > pool_free_bytes()) return pull_up::no_room;
    const bool indented = *n == ' ';
    v->text_col = lb + gap;
    delete_word(v);                // joins the next line at the cursor
    if (indented) delete_word(v);  // and removes its leading blanks
    store_back(v, 1);
    return pull_up::joined;
}

void reflow_tail(window_info* w, int c, int split) {
    window_info v = *w;
    state.command = cmd::wrap;
    v.text_col = c;
    if (split) {
        const long before = v.line_number;
        new_line(&v);
        if (v.line_number == before) return;  // the pool had no room for the break
    }
    const int lb = static_cast<int>(line_length(cursor_line_text(&v)));
    pool_pos n = next_line(v.line);
    if (!n) return;
    // The blanks put between the two lines are not counted.
    if (is_blank_line(n) == 0 && lb + line_length(n) - leading_blanks(n) <= modes.right_margin) pull_up_next_line(&v);
    w->file->redraw = redraw_all;
}

}  // namespace jex
