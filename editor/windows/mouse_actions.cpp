#include "editor/windows/mouse_actions.h"

#include <algorithm>

#include "editor/command_numbers.h"
#include "editor/commands/movement_steps.h"
#include "editor/commands/scroll_moves.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/windows/window_switching.h"

namespace jex {

namespace {

// The visible window whose header or text rows hold `row`.
window_info* window_at(int row) {
    for (window_info* s = state.window_list; s; s = s->next)
        if (s->visible && row >= s->top_row - 1 && row <= s->bottom_row) return s;
    return nullptr;
}

// The cursor to a text row and screen column of w (as far down as the
// file's lines go).
void place_cursor(window_info* w, int row, int col) {
    leave_cursor_line(w);
    draw_line(w);
    while (w->cursor_row < row) {
        pool_pos below = next_line(w->line);
        if (!below) break;
        w->line = below;
        ++w->line_number;
        ++w->cursor_row;
    }
    while (w->cursor_row > row) {
        pool_pos above = prev_line(w->line);
        if (!above) break;
        w->line = above;
        --w->line_number;
        --w->cursor_row;
    }
    w->text_col = std::min(w->first_col + col, state.max_line_length - 1);
    w->screen_col = w->text_col - w->first_col;
    draw_cursor_line(w);
}

// The wheel scrolls as Ctrl-Up and Ctrl-Down do, so cursor sync repeats it.
void scroll_window(window_info* current, window_info* w, bool down) {
    store_line_buffer(current->line, current, 1);
    state.command = down ? cmd::scroll_up : cmd::scroll_down;
    for (int i = 0; i < wheel_rows; ++i) down ? scroll_up(w) : scroll_down(w);
    w->file->redraw = redraw_all;
}

}  // namespace

void mouse_action(window_info* w, const plat::mouse_news& news) {
    window_info* target = window_at(news.row);
    if (!target) return;
    if (news.action != plat::mouse_action::left_press) {
        scroll_window(w, target, news.action == plat::mouse_action::wheel_down);
        return;
    }
    switch_to(w, target);
    if (news.row >= target->top_row) place_cursor(target, news.row, news.col);
}

}  // namespace jex
