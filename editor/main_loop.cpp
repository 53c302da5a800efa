#include "editor/main_loop.h"

#include "editor/blocks/paste_text.h"
#include "editor/command_numbers.h"
#include "editor/command_table.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/console.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/undo_history.h"
#include "editor/text/window_order.h"
#include "editor/windows/mouse_actions.h"
#include "editor/windows/window_tiling.h"
#include "platform/pc/input_news.h"
#include "platform/terminal/termination.h"

namespace jex {

namespace {

void redraw_other_window(const window_info* v) {
    if (!v->visible) return;
    redraw_request r = v->file->redraw;
    if (r == redraw_others || r == redraw_all) {
        redraw_window(v);
        show_line_count(v);
    }
    show_modified_mark(v);
}

// The file a command works on brings its line ending along: line_ending is
// the current file's (Ctrl-F3 changes both).
void take_line_ending(const file_info* f) {
    if (modes.line_ending == f->line_ending) return;
    modes.line_ending = f->line_ending;
    show_line_ending();
}

}  // namespace

void (*command_observer)() = nullptr;

void run_editor() {
    while (!state.quit_requested && state.current_window) {
        if (command_observer) command_observer();
        follow_terminal_size();
        window_info* w = state.current_window;
        take_line_ending(w->file);

        visit_outward(w, redraw_other_window);
        if (w->file->redraw == redraw_current || w->file->redraw == redraw_all) redraw_window(w);
        for (file_info* f = state.file_list; f; f = f->next) f->redraw = redraw_none;

        set_cursor(w->screen_col, w->cursor_row);
        show_cursor_position(w);

        // A command that stopped early when told to end leaves the ending
        // here, before keys typed ahead could start another.
        plat::end_if_termination_pending();
        state.key = read_key_or_resize();
        if (state.key == key_resize) continue;
        state.command = key_to_command(state.key);
        if (state.indicator_shown) {
            state.indicator_shown = false;
            show_search_indicator(indicator_blank, state.status_colour);
        }
        begin_command();
        if (state.key == key_paste)
            paste_text(w, plat::paste_text());
        else if (state.key == key_mouse)
            mouse_action(w, plat::mouse_news_read());
        else if (state.command >= 0 && state.command < cmd::count)
            command_table[state.command](w);
        end_command();
    }
    clear_screen();
    set_cursor(0, 0);
}

}  // namespace jex
