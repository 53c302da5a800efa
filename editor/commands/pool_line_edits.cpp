#include "editor/commands/pool_line_edits.h"

#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/change_record.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

void moved(window_info* w, pool_count delta) {
    state.text_end += delta;
    w->file->modified = 1;
    fix_file_positions(w->file, delta);
    fix_window_positions(w, delta);
    show_free_memory();
}

}  // namespace

bool open_pool_gap(window_info* w, pool_pos at, pool_count count) {
    if (count <= 0) return true;
    if (count > pool_free_bytes()) return false;
    note_change(at, 0, count);
    move_text(at + count, at, state.text_end - at);
    moved(w, count);
    return true;
}

void remove_pool_bytes(window_info* w, pool_pos at, pool_count count) {
    if (count <= 0) return;
    note_change(at, count, 0);
    move_text(at, at + count, state.text_end - (at + count));
    moved(w, -count);
}

bool complete_partial_line(window_info* w) {
    pool_pos end = w->line + line_length(w->line);
    if (!open_pool_gap(w, end, 1)) {
        warn_no_room_for_line(w);
        return false;
    }
    *end = line_end;
    if (state.line_buffer_active && !buffer_has_line_end()) {
        int len = buffer_length();
        state.line_buffer[len] = line_end;
        state.line_buffer[len + 1] = eof_mark;
    }
    ++w->file->line_count;
    show_line_count(w);
    return true;
}

void warn_no_room_for_line(const window_info* w) {
    show_error(error_warning, w->bottom_row, "not enough memory to add a line");
}

}  // namespace jex
