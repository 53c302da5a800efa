#include "editor/commands/word_moves.h"

#include "editor/commands/cursor_sync.h"
#include "editor/commands/goto_position.h"
#include "editor/commands/movement_steps.h"
#include "editor/commands/word_chars.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

// Where a word walk starts: the cursor's byte, or the line end when the
// cursor stands beyond it.
pool_pos walk_start(const window_info* w) {
    pool_count length = line_length_upto(w->line, w->text_col);
    return w->line + (length < w->text_col ? length : w->text_col);
}

// The first character of the word before the one at p, or nullptr when no
// word lies before it in the file.
pool_pos previous_word(pool_pos p, pool_pos file_start) {
    while (is_word_char(*p)) {
        if (p == file_start) return nullptr;
        --p;
    }
    while (!is_word_char(*p)) {
        if (p == file_start) return nullptr;
        --p;
    }
    while (p > file_start && is_word_char(p[-1])) --p;
    return p;
}

// The first character of the word after the one at p, or nullptr when only
// non-word characters follow up to the file's end-of-file mark.
pool_pos next_word(pool_pos p, pool_pos mark) {
    while (is_word_char(*p)) ++p;
    while (!is_word_char(*p)) {
        if (p >= mark) return nullptr;
        ++p;
    }
    return p;
}

// Moves w to `target` and, when it landed on another line without asking for
// the window to be drawn again, draws the old and the new cursor line.
void move_to_word(window_info* w, pool_pos target) {
    const window_info before = *w;
    goto_position(w, target);
    if (w->line_number != before.line_number && w->file->redraw == redraw_none) {
        draw_line(&before);
        draw_cursor_line(w);
    }
}

}  // namespace

void word_left(window_info* w) {
    leave_cursor_line(w);
    if (pool_pos target = previous_word(walk_start(w), w->file->text_start)) move_to_word(w, target);
    sync_cursor(w);
}

void word_right(window_info* w) {
    leave_cursor_line(w);
    if (pool_pos target = next_word(walk_start(w), w->file->file_end - 1)) move_to_word(w, target);
    sync_cursor(w);
}

}  // namespace jex
