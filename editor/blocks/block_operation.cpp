#include "editor/blocks/block_operation.h"

#include <algorithm>

#include "editor/blocks/block_job.h"
#include "editor/blocks/block_marking.h"
#include "editor/blocks/block_resolution.h"
#include "editor/blocks/box_block_moves.h"
#include "editor/blocks/fill_prompt.h"
#include "editor/blocks/long_block_work.h"
#include "editor/blocks/range_block_moves.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

constexpr const char* too_long = "Error: line would be too long.";

window_info* first_window_on(const file_info* f) {
    for (window_info* v = state.window_list; v; v = v->next)
        if (v->file == f) return v;
    return nullptr;
}

bool is_insert(int c) { return c == cmd::copy_block || c == cmd::kopy_block || c == cmd::move_block; }

// Steps 3 to 7 of the preparation. false: stop here (refused, cancelled, or a
// move onto itself).
bool prepare(block_job& j) {
    window_info* w = j.dest_window;
    file_info* b = j.block_file;
    const int c = j.command;
    j.D = w->line;
    j.DL = w->line_number;
    j.DC = c == cmd::fill_block ? j.B : w->text_col;

    if (j.kind == line_block && c != cmd::delete_block) {
        // Below the cursor line; on the end-of-file line the block goes there.
        if (pool_pos next = next_line(j.D)) j.D = next;
    }
    if (c == cmd::fill_block) {
        if (j.kind != box_block) {
            show_error(error_warning, w->bottom_row, "can only fill box blocks");
            return false;
        }
        int ch = fill_character_prompt(w);
        if (ch < 0) return false;
        j.fill_char = static_cast<char>(ch);
        j.D = b->block_begin_pos;
        j.S = true;
    }
    if (j.dest_file == b && (is_insert(c) || c == cmd::overlay_block)) {
        j.S = true;
        const bool move = c == cmd::move_block;
        if (j.kind == box_block) {
            // Onto itself: a column of the box on its first line, or a column
            // inside the box (right of its first one) on one of its lines.
            if (move && j.DL >= j.BL && j.DL <= j.EL && j.DC <= j.E && (j.DC > j.B || (j.DC == j.B && j.DL == j.BL)))
                return false;
        } else {
            // On a stream of one line every column from B on is inside.
            bool inside = j.kind == line_block ? j.DL >= j.BL && j.DL <= j.EL
                          : j.BL == j.EL       ? j.DL == j.BL && j.DC >= j.B
                                               : (j.DL > j.BL && j.DL < j.EL) || (j.DL == j.BL && j.DC >= j.B) ||
                                               (j.DL == j.EL && j.DC <= j.E);
            if (inside && c != cmd::overlay_block) {
                if (move) return false;
                j.D = b->block_end_pos;
                if (j.kind == stream_block) {
                    j.DC = j.E + 1;
                    j.DL = j.EL;
                }
            }
        }
    }
    if (j.kind == box_block) j.A = j.D > b->block_begin_pos || (j.S && j.DL >= j.BL);
    return true;
}

pool_count length_at(pool_pos line) { return line ? line_length(line) : 0; }

// Bytes the operation adds to the pool before it is done: for a box the
// copy's segments and the blanks before them; for a line block its copy; for
// a stream block the blanks that pad its first and last lines and the
// destination line, and the copy itself (a move has it in before the old
// range goes out).
pool_count bytes_needed(const block_job& j) {
    const file_info* b = j.block_file;
    if (j.kind == box_block) return j.command == cmd::delete_block ? 0 : j.H * j.W + j.H * (j.DC + 1);
    const pool_pos first = b->block_begin_pos;
    const pool_pos last = b->block_end_pos;
    if (j.kind != stream_block) return is_insert(j.command) ? last - first : 0;

    // The lengths as the padding of the block's two ends leaves them.
    const bool one_line = first == last;
    const pool_count first_length = length_at(first);
    const pool_count first_padded = std::max<pool_count>(first_length, j.B);
    const pool_count last_length = one_line ? first_padded : length_at(last);
    const pool_count last_padded = std::max<pool_count>(last_length, j.E + 1);
    const pool_count blanks = (first_padded - first_length) + (last_padded - last_length);
    if (!is_insert(j.command)) return blanks;

    const pool_count copied = one_line ? j.E + 1 - j.B : (last - first) + (first_padded - first_length) + j.E + 1 - j.B;
    const pool_count dest_length = j.D == last ? last_padded : j.D == first ? first_padded : length_at(j.D);
    return copied + blanks + std::max<pool_count>(j.DC - dest_length, 0);
}

// The line-length and kind checks; the warning to show, or null.
const char* refusal(const block_job& j) {
    const file_info* b = j.block_file;
    const int c = j.command;
    const pool_count max = longest_line();
    if (j.kind == box_block) {
        if (c == cmd::delete_block || c == cmd::fill_block) return nullptr;
        if (j.DC + j.W > max) return too_long;
        if (c == cmd::overlay_block) return nullptr;
        // Each destination line takes W more characters.
        pool_pos q = j.D;
        for (long k = 0; k < j.H && q && *q != eof_mark; ++k, q = next_line(q))
            if (std::max<pool_count>(line_length(q), j.DC) + j.W > max) return too_long;
        return nullptr;
    }
    if (c == cmd::overlay_block) return "can only overlay blocks";
    if (j.kind == line_block) return nullptr;

    const pool_count first = length_at(b->block_begin_pos);
    const pool_count last = length_at(b->block_end_pos);
    if (c == cmd::delete_block || c == cmd::move_block) {
        pool_count t = std::max<pool_count>(last - j.E, 0);
        if (j.B + t > max) return too_long;
    }
    if (c == cmd::move_block && j.S && j.BL != j.EL) {
        // To its own first line before it: the block's last line keeps its
        // head, then gets the first line's text from DC to B and its own tail.
        if (j.DL == j.BL && j.DC < j.B && std::max<pool_count>(last, j.E + 1) + (j.B - j.DC) > max) return too_long;
        // To its own last line after it: the first line's head, the last
        // line's text from E + 1 to DC, then the first line's tail.
        if (j.DL == j.EL && j.DC > j.E && std::max<pool_count>(first, j.B) + (j.DC - j.E - 1) > max) return too_long;
    }
    if (is_insert(c)) {
        pool_count h = std::max<pool_count>(first - j.B, 0);
        if (j.DC + h > max) return too_long;
        // The line that ends the inserted text: the block's last line up to E
        // (or all of a one-line block) and then the rest of the destination
        // line after DC.
        pool_count dest = std::max<pool_count>(line_length(j.D), j.DC);
        // On the block's own line the line is first padded to the block's
        // first column, and to its end column as well when that is the same line.
        if (j.D == b->block_begin_pos) dest = std::max<pool_count>(dest, j.BL == j.EL ? j.E + 1 : j.B);
        pool_count ending = j.BL == j.EL ? dest + (j.E - j.B + 1) : (j.E + 1) + (dest - j.DC);
        if (ending > max) return too_long;
    }
    return nullptr;
}

void finish(block_job& j, bool before_block) {
    file_info* b = j.block_file;
    const int c = j.command;
    // Group delete and fill change only the block's file.
    if (c != cmd::delete_block && c != cmd::fill_block) {
        j.dest_file->modified = 1;
        j.dest_file->redraw = redraw_all;
    }
    if (c == cmd::move_block || c == cmd::delete_block || c == cmd::fill_block) {
        b->modified = 1;
        b->redraw = redraw_all;
    }
    if (c == cmd::kopy_block && j.S) {
        // The marks stay on the text they marked before the copy went in
        // above or in front of it.
        if (j.kind == line_block && before_block) {
            b->block_begin_line += j.H;
            b->block_end_line += j.H;
        } else if (j.kind == stream_block && (j.DL < j.BL || (j.DL == j.BL && j.DC < j.B))) {
            const long n = j.EL - j.BL;
            if (j.DL < j.BL) {
                b->block_begin_line += n;
                b->block_end_line += n;
            } else if (n == 0) {
                b->block_begin_col += j.E - j.B + 1;
                b->block_end_col += j.E - j.B + 1;
            } else {
                b->block_begin_col = j.E + 1 + (j.B - j.DC);
                b->block_begin_line += n;
                b->block_end_line += n;
            }
        } else if (j.kind == box_block && j.DL == j.BL && j.DC <= j.B) {
            b->block_begin_col += j.W;
            b->block_end_col += j.W;
        }
    }
    if (j.kind == box_block) {
        // A box that ran past the end of its destination added lines.
        for (const window_info* v = state.window_list; v; v = v->next)
            if (v->visible && (v->file == j.dest_file || v->file == b)) show_line_count(v);
    }
    if (c == cmd::copy_block || c == cmd::move_block || c == cmd::delete_block) unmark_block();
    show_free_memory();
    state.line_buffer_active = false;
}

}  // namespace

void block_operation(window_info* w) { block_operation(w, {box_block_operation, range_block_operation}); }

void block_operation(window_info* w, const block_steps& steps) {
    block_job j;
    j.command = state.command;
    if (j.command < cmd::fill_block || j.command > cmd::delete_block) return;
    store_line_buffer(w->line, w, 1);
    if (!state.block_marked) return;
    j.block_file = state.block_file;
    j.source_window = first_window_on(j.block_file);
    resolve_block();
    if (!state.block_marked || !j.source_window) return;

    file_info* b = j.block_file;
    j.kind = b->block_kind;
    j.dest_window = w;
    j.dest_file = w->file;
    j.B = b->block_begin_col;
    j.E = b->block_end_col;
    j.BL = b->block_begin_line;
    j.EL = b->block_end_line;
    j.W = j.E - j.B + 1;
    j.H = j.EL - j.BL + 1;
    if (!prepare(j)) return;

    if (state.text_end + bytes_needed(j) >= state.pool_end) {
        show_error(error_warning, w->bottom_row, "not enough memory for block");
        return;
    }
    state.command = cmd::wrap;
    if (const char* warning = refusal(j)) {
        show_error(error_warning, w->bottom_row, warning);
        return;
    }

    show_before_block_work(b);
    const bool before_block = j.D <= b->block_begin_pos;
    if (j.kind == box_block)
        steps.box(j);
    else
        steps.range(j);
    finish(j, before_block);
}

}  // namespace jex
