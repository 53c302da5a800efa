#include "editor/blocks/range_block_moves.h"

#include <algorithm>
#include <cstring>

#include "editor/blocks/block_line_adjustment.h"
#include "editor/blocks/block_repair.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/status_line.h"
#include "editor/text/change_record.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"

namespace jex {

namespace {

// Pads the line at `line` of f to `length` characters; every held position
// behind the line's end moves with the blanks.
template <typename... Held>
void pad_holding(file_info* f, pool_pos line, pool_count length, Held&... held) {
    const char* end = line + line_length(line);
    pool_count added = pad_line(f, line, length);
    (shift_behind(held, end, added), ...);
}

// Opens a gap of n bytes at `at` and copies [from, from + n) into it. A
// source in the pool moves with the gap when it lies at or after `at`;
// returns where it is now.
pool_pos insert_range(pool_pos at, pool_pos from, pool_count n, bool from_pool) {
    const bool behind = from_pool && from >= at;
    note_change(at, 0, n);
    move_text(at + n, at, state.text_end - at);
    state.text_end += n;
    if (behind) from += n;
    if (from_pool)
        move_text(at, from, n);
    else
        std::memcpy(at, from, static_cast<std::size_t>(n));
    return from;
}

// Swaps the neighbouring ranges [low, mid) and [mid, high): what the gap
// opened at one end and the close of the other give, with only these bytes
// moved. The shorter range waits in the pool's free space behind text_end
// (the space check holds room for the whole block).
void swap_ranges(pool_pos low, pool_pos mid, pool_pos high) {
    const pool_count front = mid - low;
    const pool_count back = high - mid;
    if (front == 0 || back == 0) return;
    note_change(low, high - low, high - low);
    pool_pos spare = state.text_end;
    if (front <= back) {
        move_text(spare, low, front);
        move_text(low, mid, back);
        move_text(low + back, spare, front);
    } else {
        move_text(spare, mid, back);
        move_text(low + back, low, front);
        move_text(low, spare, back);
    }
}

void remove_range(pool_pos from, pool_pos to) {
    note_change(from, to - from, 0);
    move_text(from, to, state.text_end - to);
    state.text_end -= to - from;
}

bool inserts(int command) {
    return command == cmd::copy_block || command == cmd::kopy_block || command == cmd::move_block;
}
bool removes(int command) { return command == cmd::delete_block || command == cmd::move_block; }

}  // namespace

void range_block_operation(block_job& j) {
    file_info* b = j.block_file;
    file_info* dest = j.dest_file;
    const bool in = inserts(j.command);
    const bool out = removes(j.command);

    const window_snapshot before = snapshot_windows();
    line_anchor anchors[2];
    int anchor_count = 0;
    if (in) anchors[anchor_count++] = {dest, j.dest_window->line - dest->text_start, j.dest_window->line_number};
    if (out || j.kind == stream_block) anchors[anchor_count++] = {b, b->block_begin_pos - b->text_start, j.BL};

    pool_pos first = b->block_begin_pos;
    pool_pos last = b->block_end_pos;
    pool_pos dest_line = j.D;
    const pool_count D_offset = j.D - dest->text_start;
    pool_pos source_start = first;
    pool_pos source_end = last;
    if (j.kind == stream_block) {
        pad_holding(b, first, j.B, last, dest_line);
        pad_holding(b, last, j.E + 1, first, dest_line);
        source_start = first + j.B;
        source_end = last + j.E + 1;
        if (in) {
            pad_holding(dest, dest_line, j.DC, first, last, source_start, source_end);
            j.D = dest_line + j.DC;
        }
    }

    const pool_count Z = source_end - source_start;
    // Where the text and its line numbers stand as before once a move within
    // one file is done: behind the bytes it swaps.
    pool_pos settled = nullptr;
    if (in && out && dest == b) {
        // A move within one file: inserting at D and closing the old range
        // swaps the block with the text between it and D; the text behind
        // both stays. (Between files each file's change is its own, as the
        // undo history keeps them.)
        if (j.D >= source_end) {
            swap_ranges(source_start, source_end, j.D);
            settled = j.D;
        } else {
            swap_ranges(j.D, source_start, source_end);
            settled = source_end;
        }
    } else {
        if (in) {
            source_start = insert_range(j.D, source_start, Z, true);
            source_end = source_start + Z;
        }
        if (out) remove_range(source_start, source_end);
    }

    const long N = j.kind == line_block ? j.H : j.EL - j.BL;
    if (in) dest->line_count += N;
    if (out) b->line_count -= N;
    if (j.command == cmd::delete_block && j.source_window && j.source_window->line_number >= j.BL) {
        j.source_window->line_number -= N;
        if (j.source_window->line_number < j.BL) j.source_window->line_number = j.BL;
    }

    fix_file_ranges(in ? dest : nullptr, Z, out ? b : nullptr, Z);
    // A stream's padding has moved the text behind it since the windows'
    // offsets were taken: only a line block's are still good there.
    if (settled && dest == b && j.kind == line_block)
        for (int i = 0; i < anchor_count; ++i) anchors[i].settled = settled - b->text_start;
    // A line block copied in: the text from D on is as it was, Z bytes and
    // H lines further on.
    if (in && !out && j.kind == line_block) anchors[0] = {dest, anchors[0].offset, anchors[0].number, D_offset, Z, j.H};
    fix_windows(anchors, anchor_count, before);
}

int insert_text_at_cursor(window_info* w, const char* text, pool_count length, const text_insertion& how) {
    if (state.line_buffer_active) store_line_buffer(w->line, w, 1);
    if (!text || length <= 0) return 0;
    if (std::memchr(text, eof_mark, static_cast<std::size_t>(length))) return -1;
    file_info* f = w->file;
    const int row = w->bottom_row;
    const pool_count max = longest_line();

    const char* end = text + length;
    const long N = std::count(text, end, line_end);
    const char* first_lf = std::find(text, end, line_end);
    const char* last_part = end;  // the text after the last LF
    while (last_part > text && last_part[-1] != line_end) --last_part;
    const pool_count DC = w->text_col;
    const pool_count Ld = std::max<pool_count>(line_length(w->line), DC);
    const pool_count rest = Ld - DC;
    // A rest of the line that goes to a line of its own alone does not grow.
    const bool too_long = N == 0 ? Ld + length > max
                                 : DC + (first_lf - text) > max || (end > last_part && (end - last_part) + rest > max);
    if (too_long) {
        show_error(error_warning, row, "Error: line would be too long.");
        return -1;
    }
    // The line the text ends in ends the file without a line end: it gets one.
    const bool at_file_end = w->line[line_length(w->line)] == eof_mark;
    const pool_count closing = how.end_last_line && at_file_end && !(rest == 0 && last_part == end) ? 1 : 0;
    if (state.text_end + length + closing + DC + 1 >= state.pool_end) {
        show_error(error_warning, row, how.memory_warning);
        return -1;
    }

    const window_snapshot before = snapshot_windows();
    line_anchor anchor{f, w->line - f->text_start, w->line_number};
    // Everything behind the cursor line's end stays as it is, moved on by
    // what goes in.
    if (!at_file_end) {
        anchor.settled = anchor.offset + line_length(w->line) + 1;
        anchor.shift = std::max<pool_count>(DC - line_length(w->line), 0) + length + closing;
        anchor.line_shift = N + closing;
    }
    // Text held in the pool behind the cursor line moves with the padding.
    pool_pos source = const_cast<pool_pos>(text);
    const bool in_pool = inside_pool(source, length);
    pool_pos held = in_pool ? source : nullptr;
    pad_holding(f, w->line, DC, held);
    if (in_pool) source = held;
    insert_range(w->line + DC, source, length, in_pool);
    if (closing) {
        char lf = line_end;
        insert_range(w->line + DC + length + rest, &lf, 1, false);
    }
    f->line_count += N + closing;
    fix_file_ranges(f, length + closing, nullptr, 0);
    fix_windows(&anchor, 1, before);
    adjust_block_lines(w, N + closing);

    f->modified = 1;
    f->redraw = redraw_all;
    show_free_memory();
    state.line_buffer_active = false;
    return 0;
}

}  // namespace jex
