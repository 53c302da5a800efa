#include "editor/commands/character_deletion.h"

#include "editor/command_numbers.h"
#include "editor/commands/backspace.h"
#include "editor/commands/join_line.h"
#include "editor/commands/word_chars.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"

namespace jex {

namespace {

void changed(window_info* w) {
    w->file->modified = 1;
    w->file->redraw = redraw_all;
}

// Deletes the character under the cursor; false when the cursor is at or
// beyond the end of the line.
bool delete_under_cursor(window_info* w) {
    load_cursor_line(w);
    if (w->text_col >= buffer_length()) return false;
    buffer_remove(w->text_col, 1);
    changed(w);
    update_edited_line(w);
    return true;
}

// The column where the text delete_word removes ends.
int word_end(int col, int len) {
    const char* text = state.line_buffer;
    int e = col;
    if (text[e] != ' ') {
        const bool word = is_word_char(text[e]);
        while (e < len && text[e] != ' ' && is_word_char(text[e]) == word) ++e;
    }
    while (e < len && text[e] == ' ') ++e;
    return e;
}

}  // namespace

void delete_char(window_info* w) {
    if (past_last_line(w)) return;
    delete_under_cursor(w);
}

void delete_char_join(window_info* w) {
    if (past_last_line(w)) return;
    if (!delete_under_cursor(w)) join_line(w);
}

void delete_word(window_info* w) {
    if (past_last_line(w)) return;
    load_cursor_line(w);
    const int len = buffer_length();
    if (w->text_col >= len) {
        // The appended text is saved too. Without a join nothing is: what
        // stands at the cursor column in the pool then need not be this line.
        if (join_next_line(w) && *(w->line + w->text_col) != eof_mark) push_undelete(w->line + w->text_col);
        return;
    }
    buffer_remove(w->text_col, word_end(w->text_col, len) - w->text_col);
    changed(w);
    if (state.command == cmd::delete_word) update_edited_line(w);
}

void delete_to_eol(window_info* w) {
    if (past_last_line(w)) return;
    load_cursor_line(w);
    push_undelete(state.line_buffer);
    if (w->text_col >= buffer_length()) return;
    buffer_cut(w->text_col);
    changed(w);
    update_edited_line(w);
}

}  // namespace jex
