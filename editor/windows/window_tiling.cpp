#include "editor/windows/window_tiling.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/windows/window_records.h"

namespace jex {

namespace {

int text_rows_of(const window_info* w) { return w->bottom_row - w->top_row + 1; }

std::vector<window_info*> visible_windows() {
    std::vector<window_info*> shown;
    for (window_info* s = state.window_list; s; s = s->next)
        if (s->visible) shown.push_back(s);
    // The window list is not in screen order, and both the hiding by distance and the stacking
    // depend on that order.
    std::sort(shown.begin(), shown.end(),
              [](const window_info* a, const window_info* b) { return a->top_row < b->top_row; });
    return shown;
}

// Hides windows until every one left has a header and a text row.
void hide_what_does_not_fit(std::vector<window_info*>& shown, int rows) {
    while (shown.size() > 1 && static_cast<int>(shown.size()) * 2 > rows) {
        auto current = std::find(shown.begin(), shown.end(), state.current_window);
        long at = current == shown.end() ? 0 : current - shown.begin();
        std::size_t farthest = 0;
        long distance = -1;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == state.current_window) continue;
            long d = std::labs(static_cast<long>(i) - at);
            if (d >= distance) {
                distance = d;
                farthest = i;
            }
        }
        shown[farthest]->visible = false;
        shown.erase(shown.begin() + static_cast<long>(farthest));
    }
}

// Text rows for each window: its share of `available`, at least one each.
std::vector<int> shares(const std::vector<window_info*>& shown, int available) {
    // `shown` must not be empty: old_total is the divisor below, and receiver starts at the last
    // index.
    long old_total = 0;
    for (const window_info* s : shown) old_total += std::max(text_rows_of(s), 1);
    std::vector<int> rows;
    int given = 0;
    for (const window_info* s : shown) {
        // Old heights 10 and 10 with 21 rows available give 10 each, and the row left over goes to
        // the receiver.
        int r = static_cast<int>(std::max(text_rows_of(s), 1) * static_cast<long>(available) / old_total);
        rows.push_back(std::max(r, 1));
        given += rows.back();
    }
    // What rounding leaves over goes to the current window (or the last);
    // rows too many come off the tallest windows.
    std::size_t receiver = shown.size() - 1;
    for (std::size_t i = 0; i < shown.size(); ++i)
        if (shown[i] == state.current_window) receiver = i;
    if (given < available) rows[receiver] += available - given;
    // Raising a share to one row can overshoot: heights 1, 1 and 20 with 5 available give 1, 1 and
    // 4, and the last is cut to 3.
    while (given > available) {
        auto tallest = std::max_element(rows.begin(), rows.end());
        if (*tallest <= 1) break;
        --*tallest;
        --given;
    }
    return rows;
}

void place(window_info* w, int top, int bottom) {
    // Taken before top_row changes; the clamp needs bottom >= top.
    int distance = w->cursor_row - w->top_row;
    w->top_row = top;
    w->bottom_row = bottom;
    w->cursor_row = top + std::clamp(distance, 0, bottom - top);
    set_page_lines(w);
}

}  // namespace

void retile_windows() {
    const int rows = state.message_row + 1;
    std::vector<window_info*> shown = visible_windows();
    if (!shown.empty()) {
        hide_what_does_not_fit(shown, rows);
        // One row per window is set aside for its header.
        std::vector<int> text = shares(shown, rows - static_cast<int>(shown.size()));
        int header = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // With message_row 22 and shares 7 and 14, the headers stand on rows 0 and 8 and the
            // text on rows 1-7 and 9-22.
            place(shown[i], header + 1, header + text[i]);
            header = shown[i]->bottom_row + 1;
        }
    }
    for (window_info* s = state.window_list; s; s = s->next) {
        if (s->visible || s->bottom_row <= state.message_row) continue;
        int height = s->bottom_row - s->top_row;
        int bottom = state.message_row;
        // Keeps the height where possible: rows 15-30 become 7-22 when message_row is 22. Windows
        // hidden just above are covered too.
        place(s, std::max(1, bottom - height), bottom);
    }
}

void follow_terminal_size() {
    int rows = terminal_screen_rows();
    if (rows == state.status_row + 1) return;
    // Must come before the tiling, which reads message_row.
    set_screen_rows(rows);
    retile_windows();
    if (state.current_window)
        redraw_screen(state.current_window);
    else
        clear_screen();
}

int follow_resize_at(int row) {
    const int old_status = state.status_row;
    const int old_message = state.message_row;
    window_info* owner = nullptr;
    for (window_info* s = state.window_list; s && row >= 0; s = s->next)
        if (s->visible && s->bottom_row == row) owner = s;
    bool same_rows = terminal_screen_rows() == state.status_row + 1;
    follow_terminal_size();
    if (same_rows) {
        if (state.current_window)
            redraw_screen(state.current_window);
        else
            clear_screen();
    }
    if (row < 0) return row;
    if (owner && owner->visible) return owner->bottom_row;
    if (owner && state.current_window) return state.current_window->bottom_row;
    if (row == old_status) return state.status_row;
    if (row == old_message) return state.message_row;
    return std::min(row, state.status_row);
}

}  // namespace jex
