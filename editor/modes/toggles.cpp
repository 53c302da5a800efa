#include "editor/modes/toggles.h"

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/screen/status_line.h"
#include "editor/search/skip_tables.h"

namespace jex {

namespace {

void flip(bool& mode) { mode = !mode; }
void flip(int& mode) { mode = mode == 0 ? 1 : 0; }

}  // namespace

void toggle_insert(window_info*) {
    flip(modes.insert_mode);
    set_cursor_shape(modes.insert_mode ? state.insert_cursor : state.overwrite_cursor);
    show_insert_mode();
}

void toggle_indent(window_info*) {
    flip(modes.indent_mode);
    show_indent_mode();
}

void toggle_word_wrap(window_info*) {
    flip(modes.word_wrap);
    show_word_wrap();
}

void toggle_crlf(window_info* w) {
    modes.line_ending = modes.line_ending == line_ending_crlf ? line_ending_lf : line_ending_crlf;
    w->file->line_ending = modes.line_ending;
    show_line_ending();
}

void toggle_trim(window_info*) {
    flip(modes.trim_trailing);
    show_trim();
}

void toggle_eof_mark(window_info*) {
    flip(modes.omit_eof_mark);
    show_eof_mark();
}

void toggle_eol(window_info*) {
    flip(modes.show_eol);
    // Only leaves the request in every file of the list; the windows are redrawn by run_editor on
    // its next pass.
    for (file_info* f = state.file_list; f; f = f->next) f->redraw = redraw_all;
}

void toggle_sync(window_info*) {
    flip(modes.cursor_sync);
    show_cursor_sync();
}

void toggle_search_case(window_info*) {
    state.search_case = state.search_case == ignore_case ? match_case : ignore_case;
    // The tables are rebuilt after the case has changed, and only when there is a pattern to build
    // them from.
    if (state.pattern_undefined == 0) build_skip_tables();
    show_search_case();
}

}  // namespace jex
