#include "editor/search/find_commands.h"

#include <string>

#include "editor/commands/goto_position.h"
#include "editor/editor_state.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/search/search_passes.h"
#include "editor/search/skip_tables.h"
#include "editor/text/line_buffer.h"
#include "platform/terminal/frame.h"

namespace jex {

namespace {

enum class direction { forward, backward };

// A search through a file this large can take a moment: the screen, with
// "searching " on the status line, is shown before it starts.
constexpr pool_count long_search_bytes = 8 << 20;

void find(window_info* w, direction dir, bool ask) {
    store_line_buffer(w->line, w, 1);
    if (ask) {
        if (get_string("String to find: ", w->bottom_row, state.find_pattern, state.prompt_colour) != 0) return;
        state.pattern_undefined = 0;
    }
    if (state.pattern_undefined != 0) {
        show_error(error_warning, w->bottom_row, "find pattern not defined");
        return;
    }
    // Ctrl-F5 at any prompt switches the case, so the tables are built for
    // the case rule of this search.
    build_skip_tables();
    draw_line(w);
    show_search_indicator(indicator_searching, state.search_colour);
    if (w->file->file_end - w->file->text_start >= long_search_bytes) plat::present_now();
    state.match_out_of_reach = false;
    pool_pos found = dir == direction::forward ? search_forward(w) : search_backward(w);
    if (found) goto_position(w, found);
    if (state.indicator_shown)
        show_search_indicator(indicator_wrapped, state.search_colour);
    else
        show_search_indicator(indicator_blank, state.status_colour);
    if (!found) {
        std::string message;
        compose_message(message, "string \"", state.find_pattern,
                        state.match_out_of_reach ? "\" found only past column 255 " : "\" not found ");
        show_error(error_warning, w->bottom_row, message);
    } else if (state.match_out_of_reach) {
        // The found match is shown under the warning.
        if (w->file->redraw & redraw_current) redraw_window(w);
        draw_cursor_line(w);
        show_error(error_warning, w->bottom_row, "a match past column 255 was passed over");
    }
    draw_cursor_line(w);
}

}  // namespace

void find_forward(window_info* w) { find(w, direction::forward, true); }
void find_backward(window_info* w) { find(w, direction::backward, true); }
void repeat_find_forward(window_info* w) { find(w, direction::forward, false); }
void repeat_find_backward(window_info* w) { find(w, direction::backward, false); }

}  // namespace jex
