#include "editor/commands/goto_line.h"

#include <string>

#include "editor/commands/goto_position.h"
#include "editor/editor_state.h"
#include "editor/screen/decimal_answer.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

void goto_line(window_info* w) {
    // Edits go to the pool before the cursor leaves the line, since goto_position does not store
    // them.
    store_line_buffer(w->line, w, 1);
    std::string answer;
    if (get_string("Line number: ", w->bottom_row, answer, state.prompt_colour) != 0) return;
    const long n = decimal_answer(answer);
    file_info* f = w->file;
    if (n < 1 || n > f->line_count) {
        std::string message;
        compose_message(message, "must be in the range 1 - ", std::to_string(f->line_count));
        show_error(error_warning, w->bottom_row, message);
        return;
    }
    // Drawn while w->line is still the old line, which is about to lose the cursor.
    draw_line(w);
    pool_pos target =
        n >= w->line_number ? lines_forward(w->line, n - w->line_number) : lines_back(w->line, w->line_number - n);
    goto_position(w, target);
    if (f->redraw == redraw_none) draw_cursor_line(w);
}

}  // namespace jex
