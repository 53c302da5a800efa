#include "editor/commands/cursor_sync.h"

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/window_header.h"

namespace jex {

namespace {

// Only the movement and scroll commands are replayed: they change no text.
bool is_movement_command(int command) {
    return (command >= cmd::next_line_indent && command <= cmd::home) ||
           (command >= cmd::center_cursor && command <= cmd::fixed_row_down);
}

}  // namespace

void sync_cursor(window_info* w) {
    if (!modes.cursor_sync || !modes.sync_ready) return;
    if (!is_movement_command(state.command)) return;
    modes.sync_ready = false;
    const command_routine routine = replayed_routines[state.command];
    for (window_info* v = state.window_list; v; v = v->next) {
        if (v == w || !v->visible) continue;
        routine(v);
        show_cursor_position(v);
    }
    modes.sync_ready = true;
    for (file_info* f = state.file_list; f; f = f->next)
        if (f->redraw != redraw_none) f->redraw = redraw_all;
}

}  // namespace jex
