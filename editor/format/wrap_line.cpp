#include "editor/format/wrap_line.h"

#include <algorithm>

#include "editor/commands/line_breaking.h"
#include "editor/editor_state.h"
#include "editor/format/line_columns.h"
#include "editor/format/reflow.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

// The column after the last blank at or before column `from` that lies right
// of column `bound` and behind the line's first text (a break in the leading
// blanks would leave an empty line behind); -1 when there is none.
int break_column(const char* text, int from, int bound) {
    bound = std::max(bound, static_cast<int>(leading_blanks(text)) - 1);
    for (int c = from; c > bound; --c)
        if (text[c] == ' ') return c + 1;
    return -1;
}

// The word at column j and everything after it go to a new line and the
// cursor (at column col, behind j) goes with them; the new line may then
// pull the next one up.
void move_word_down(window_info* w, int j, int col) {
    w->text_col = j;
    const long before = w->line_number;
    new_line(w);
    if (w->line_number == before) {  // no room in the pool: nothing changed
        w->text_col = col;
        return;
    }
    // The cursor stands after the typed character again, measured from the
    // indentation the new line was given.
    const int t = w->text_col + (col - j);
    set_cursor_column(w, t, t);
    const pool_count len = line_length(w->line);
    if (len <= modes.right_margin) reflow_tail(w, static_cast<int>(len), 0);
}

}  // namespace

void wrap_line(window_info* w) {
    if (on_eof_line(w)) return;
    load_cursor_line(w);
    const char* text = state.line_buffer;
    const int len = buffer_length();
    const int rm = modes.right_margin;
    const int col = w->text_col;
    const bool blank_typed = state.key == ' ';
    if (len <= rm + 1) return;  // the line fits

    if (col > rm + 1 && !blank_typed) {
        // A character typed beyond the margin: its word moves down. (The
        // break never falls in the leading blanks, so a first line indented
        // beyond the right margin needs no bound of its own.)
        const int j = break_column(text, std::min(col - 1, len - 1), modes.left_margin);
        if (j >= 0) move_word_down(w, j, col);
        return;
    }
    if (blank_typed && col > rm) {
        const int c = first_text_col(text, col);
        if (c >= 0) reflow_tail(w, c, 1);
        return;
    }
    if (text[rm + 1] == ' ') {
        const int c = first_text_col(text, rm + 1);
        if (c >= 0) reflow_tail(w, c, 1);
        return;
    }
    const int j = break_column(text, rm, modes.left_margin);
    if (j < 0) return;
    if (j > col)
        reflow_tail(w, j, 1);  // the word crossing the margin moves, the cursor stays
    else
        move_word_down(w, j, col);
}

}  // namespace jex
