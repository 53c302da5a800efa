/*
 * Finds a bracket's partner by walking the pool with a depth count, then moves the cursor there.
 * The edited line is stored back first so that the scan sees its current text. The byte under the
 * cursor selects both the pair and the direction.
 */
#include "editor/commands/paren_balance.h"

#include "editor/commands/goto_position.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

// Steps from s by `step` (+1 or -1): `same` deepens, `partner` at depth 0 is
// the result. A NUL is text like any other byte.
pool_pos match(pool_pos s, int step, char same, char partner) {
    // From the first bracket of "(a(b)c)" the inner pair takes depth to 1 and back to 0, so the
    // last bracket is the partner.
    long depth = 0;
    for (pool_pos p = s + step; *p != eof_mark; p += step) {
        if (*p == same) {
            ++depth;
        } else if (*p == partner) {
            if (depth == 0) return p;
            --depth;
        }
    }
    return s;
}

struct bracket_pair {
    char open, close;
};
constexpr bracket_pair bracket_pairs[] = {{'(', ')'}, {'[', ']'}, {'{', '}'}};

}  // namespace

pool_pos match_forward(pool_pos s, char open, char close) { return match(s, 1, open, close); }
pool_pos match_backward(pool_pos s, char close, char open) { return match(s, -1, close, open); }

void paren_balance(window_info* w) {
    store_line_buffer(w->line, w, 1);
    // Beyond the line's text, line + text_col would point at the LF or into later text.
    if (w->text_col >= line_length(w->line)) return;
    pool_pos s = w->line + w->text_col;
    pool_pos result = nullptr;
    for (const bracket_pair& b : bracket_pairs) {
        if (*s == b.open) result = match_forward(s, b.open, b.close);
        if (*s == b.close) result = match_backward(s, b.close, b.open);
    }
    if (!result) return;  // not a bracket
    // Drawn before goto_position changes the cursor position in w.
    draw_line(w);
    goto_position(w, result);
    if (w->file->redraw == redraw_none) draw_cursor_line(w);
}

}  // namespace jex
