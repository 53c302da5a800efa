#include "editor/blocks/block_repair.h"

#include <cstring>

#include "editor/editor_state.h"
#include "editor/screen/window_header.h"
#include "editor/text/change_record.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

// A file may have several anchors; the earliest wins, because text is unchanged only above the
// first change.
const line_anchor* anchor_of(const file_info* f, const line_anchor* anchors, int count) {
    const line_anchor* best = nullptr;
    for (int i = 0; i < count; ++i)
        if (anchors[i].file == f && (!best || anchors[i].offset < best->offset)) best = &anchors[i];
    return best;
}

// The start of line n of f, walking from the anchor when it lies at or above n.
pool_pos walk_to_line(const file_info* f, const line_anchor* a, long n) {
    pool_pos p = f->text_start;
    long from = 1;
    if (a && a->number <= n) {
        p = f->text_start + a->offset;
        from = a->number;
    }
    pool_pos q = lines_forward(p, n - from);
    return q ? q : f->file_end - 1;
}

// Whether a line starts at that offset of f's text.
bool is_line_start(const file_info* f, pool_count offset) {
    return offset == 0 || f->text_start[offset - 1] == line_end;
}

}  // namespace

window_snapshot snapshot_windows() {
    window_snapshot offsets;
    for (const window_info* v = state.window_list; v; v = v->next) offsets.push_back(v->line - v->file->text_start);
    return offsets;
}

pool_count pad_line(file_info* f, pool_pos line, pool_count length) {
    pool_count have = line_length(line);
    if (have >= length) return 0;
    pool_count added = length - have;
    pool_pos end = line + have;
    note_change(end, 0, added);
    move_text(end + added, end, state.text_end - end);
    std::memset(end, ' ', static_cast<std::size_t>(added));
    state.text_end += added;
    f->modified = 1;
    fix_file_positions(f, added);
    return added;
}

// When dest and source are the same file both shifts apply, so a move of 20 bytes within it
// cancels out.
void fix_file_ranges(file_info* dest, pool_count inserted, file_info* source, pool_count removed) {
    if (dest && inserted != 0) fix_file_positions(dest, inserted);
    if (source && removed != 0) fix_file_positions(source, -removed);
}

void fix_windows(const line_anchor* anchors, int anchor_count, const window_snapshot& before) {
    std::size_t i = 0;
    for (window_info* v = state.window_list; v; v = v->next, ++i) {
        file_info* f = v->file;
        const pool_count offset = i < before.size() ? before[i] : v->line - f->text_start;
        const line_anchor* a = anchor_of(f, anchors, anchor_count);
        if (!a || offset < a->offset) {
            // Nothing at or above this line changed: same text, same number.
            v->line = f->text_start + offset;
            if (a && v->visible) show_line_count(v);
            continue;
        }
        if (a->settled >= 0 && v->line_number <= f->line_count &&
            (offset > a->settled || (offset == a->settled && is_line_start(f, offset + a->shift)))) {
            // The walk would end where its old line went, or as many lines
            // before or after it as went in or out above.
            pool_pos p = f->text_start + offset + a->shift;
            if (a->line_shift > 0) p = lines_back(p, a->line_shift);
            if (a->line_shift < 0) p = lines_forward(p, -a->line_shift);
            v->line = p ? p : walk_to_line(f, a, v->line_number);
        } else if (v->line_number > f->line_count) {
            long d = v->line_number - f->line_count;
            v->line = f->line_count > 0 ? walk_to_line(f, a, f->line_count) : f->text_start;
            if (d < v->cursor_row - v->top_row + 1) v->cursor_row -= static_cast<int>(d);
            v->line_number = f->line_count;
            f->redraw = redraw_all;  // the window now shows other lines at its rows
        } else {
            v->line = walk_to_line(f, a, v->line_number);
        }
        if (v->line_number <= 0) v->line_number = 1;
        pull_up_cursor_row(v);
        if (v->cursor_row < v->top_row) v->cursor_row = v->top_row;
        if (v->visible) show_line_count(v);
    }
}

}  // namespace jex
