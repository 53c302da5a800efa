#include "editor/files/markers.h"

#include <string>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"

namespace jex {

namespace {

constexpr int marker_count = 10;

// The marker a command number names, or -1.
int marker_of(int command, int first) {
    // Maps consecutive command numbers to 0-9: first gives 0, first + 9 gives 9.
    int k = command - first;
    return k >= 0 && k < marker_count ? k : -1;
}

}  // namespace

void set_marker(window_info* w) {
    int k = marker_of(state.command, cmd::set_marker_1);
    if (k < 0) return;
    marker& m = w->file->markers[k];
    m.line_number = w->line_number;
    m.text_col = w->text_col;
    m.screen_col = w->screen_col;
    m.first_col = w->first_col;
    m.is_set = true;
}

void goto_marker(window_info* w) {
    int k = marker_of(state.command, cmd::goto_marker_1);
    if (k < 0) return;
    file_info* f = w->file;
    marker& m = f->markers[k];
    if (!m.is_set) {
        std::string message = "Marker   not set in this file";
        message[7] = static_cast<char>(k == 9 ? '0' : '1' + k);
        show_error(error_warning, w->bottom_row, message);
        return;
    }
    store_line_buffer(w->line, w, 1);
    f->redraw |= redraw_current;
    if (m.line_number > f->line_count) m.line_number = f->line_count > 1 ? f->line_count : 1;

    pool_pos line = w->line;
    long number = w->line_number;
    while (number > m.line_number) {
        pool_pos p = prev_line(line);
        if (!p) break;
        line = p;
        --number;
    }
    while (number < m.line_number) {
        pool_pos p = next_line(line);
        if (!p) break;
        line = p;
        ++number;
    }
    w->line = line;
    w->line_number = number;
    w->text_col = m.text_col;
    w->screen_col = m.screen_col;
    w->first_col = m.first_col;
    pull_up_cursor_row(w);
}

}  // namespace jex
