// The block operation's steps as they were written first, one line (box) or
// one gap (range: opened at the destination, then the old range closed) at a
// time, and tab expansion storing each line with the text behind it moving:
// what the faster steps of the program must match exactly.
#include "block_steps_reference.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/blocks/block_line_adjustment.h"
#include "editor/blocks/block_repair.h"
#include "editor/blocks/block_resolution.h"
#include "editor/blocks/long_block_work.h"
#include "editor/command_numbers.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex_test {

using namespace jex;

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
    move_text(at + n, at, state.text_end - at);
    state.text_end += n;
    if (behind) from += n;
    if (from_pool)
        move_text(at, from, n);
    else
        std::memcpy(at, from, static_cast<std::size_t>(n));
    return from;
}

void remove_range(pool_pos from, pool_pos to) {
    move_text(from, to, state.text_end - to);
    state.text_end -= to - from;
}

bool inserts(int command) {
    return command == cmd::copy_block || command == cmd::kopy_block || command == cmd::move_block;
}
bool removes(int command) { return command == cmd::delete_block || command == cmd::move_block; }

}  // namespace

void reference_range_steps(block_job& j) {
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
    if (in) {
        source_start = insert_range(j.D, source_start, Z, true);
        source_end = source_start + Z;
    }
    if (out) remove_range(source_start, source_end);

    const long N = j.kind == line_block ? j.H : j.EL - j.BL;
    if (in) dest->line_count += N;
    if (out) b->line_count -= N;
    if (j.command == cmd::delete_block && j.source_window && j.source_window->line_number >= j.BL) {
        j.source_window->line_number -= N;
        if (j.source_window->line_number < j.BL) j.source_window->line_number = j.BL;
    }

    fix_file_ranges(in ? dest : nullptr, Z, out ? b : nullptr, Z);
    fix_windows(anchors, anchor_count, before);
}


namespace {

// Edits of the line in the line buffer (its text, maybe an LF, then 0x1A).
pool_count buffer_length() { return line_length(state.line_buffer); }
pool_count buffer_bytes() { return count_to_eof(state.line_buffer) + 1; }

void buffer_insert(pool_count col, const char* chars, pool_count n) {
    char* buf = state.line_buffer;
    std::memmove(buf + col + n, buf + col, static_cast<std::size_t>(buffer_bytes() - col));
    if (chars)
        std::memcpy(buf + col, chars, static_cast<std::size_t>(n));
    else
        std::memset(buf + col, ' ', static_cast<std::size_t>(n));
}

void buffer_pad(pool_count length) {
    pool_count have = buffer_length();
    if (have < length) buffer_insert(have, nullptr, length - have);
}

// Writes n characters over columns col to col + n - 1, lengthening the line.
void buffer_overwrite(pool_count col, const char* chars, pool_count n) {
    buffer_pad(col + n);
    std::memcpy(state.line_buffer + col, chars, static_cast<std::size_t>(n));
}

void buffer_remove(pool_count col, pool_count n) {
    char* buf = state.line_buffer;
    std::memmove(buf + col, buf + col + n, static_cast<std::size_t>(buffer_bytes() - col - n));
}

// One LF before the destination file's 0x1A mark: the last line gets its end,
// or an empty line is added. w is the working copy on the new line's number.
void append_line_end(file_info* f, const window_info* w) {
    pool_pos mark = f->file_end - 1;
    move_text(mark + 1, mark, state.text_end - mark);
    *mark = line_end;
    ++state.text_end;
    ++f->line_count;
    f->modified = 1;
    fix_file_positions(f, 1);
    fix_window_positions(w, 1);
}

// The segments and lengths of the block's lines from the destination's first
// line on, taken before anything changes: when a box goes to its own lines
// below its first one, those lines receive text before their own segment is
// taken (an overlay may even write over it).
struct held_segments {
    long first = 0;                   // line number of the first held line; 0: none held
    std::vector<char> text;           // W characters per line, padded with blanks
    std::vector<pool_count> lengths;  // each line's length before the operation

    bool holds(long i) const { return first != 0 && i >= first; }
};

held_segments hold_segments(const block_job& j) {
    held_segments held;
    const int c = j.command;
    if (c == cmd::fill_block || c == cmd::delete_block || !j.S || j.DL <= j.BL || j.DL > j.EL) return held;
    pool_pos p = j.block_file->block_begin_pos;
    for (long i = j.BL; i < j.DL && p; ++i) p = next_line(p);
    held.first = j.DL;
    for (long i = j.DL; i <= j.EL && p; ++i, p = next_line(p)) {
        const pool_count length = line_length(p);
        for (pool_count k = j.B; k <= j.E; ++k) held.text.push_back(k < length ? p[k] : ' ');
        held.lengths.push_back(length);
    }
    return held;
}

}  // namespace

void reference_box_steps(block_job& j) {
    file_info* b = j.block_file;
    file_info* dest = j.dest_file;
    const int c = j.command;
    const bool fill = c == cmd::fill_block;
    const bool remove_only = c == cmd::delete_block;
    const bool overlay = c == cmd::overlay_block;
    const bool move = c == cmd::move_block;
    const int row = j.dest_window->bottom_row;
    const pool_count W = j.W;

    // Working copies: each one's line_number is the line being stored, so the
    // store shifts exactly the windows below that line. Never in window_list.
    window_info src = *j.source_window;
    window_info dst = *j.dest_window;
    src.next = src.prev = dst.next = dst.prev = nullptr;
    pool_pos P = b->block_begin_pos;
    pool_pos Q = j.D;
    src.line_number = j.BL;
    dst.line_number = j.DL;

    char segment[2 * 256];
    if (fill) std::memset(segment, j.fill_char, static_cast<std::size_t>(W));
    const held_segments held = hold_segments(j);

    for (long i = j.BL; i <= j.EL && P; ++i) {
        const bool is_held = held.holds(i);
        const std::size_t h = is_held ? static_cast<std::size_t>(i - held.first) : 0;
        // Ls decides what the line gives; the removal takes the line as it
        // stands now, with any blanks it got as a destination before.
        const pool_count Ls = is_held ? held.lengths[h] : line_length(P);
        const pool_count Lnow = line_length(P);
        src.line = P;
        dst.line = Q;
        if (fill) {
            load_line_buffer(P, row);
            buffer_pad(j.DC);
            buffer_overwrite(j.DC, segment, W);
            store_line_buffer(P, &src, 0);
        } else if (Ls != 0 || remove_only || line_length(Q) != 0) {
            if (!remove_only) {
                if (is_held)
                    std::memcpy(segment, held.text.data() + h * static_cast<std::size_t>(W),
                                static_cast<std::size_t>(W));
                else
                    for (pool_count k = 0; k < W; ++k) segment[k] = j.B + k < Ls ? P[j.B + k] : ' ';
                load_line_buffer(Q, row);
                const pool_count old = buffer_bytes();
                buffer_pad(j.DC);
                if (overlay)
                    buffer_overwrite(j.DC, segment, W);
                else
                    buffer_insert(j.DC, segment, W);
                const pool_count grew = buffer_bytes() - old;
                store_line_buffer(Q, &dst, 0);
                if (!j.A) P += grew;
            }
            if ((remove_only || move) && Lnow >= j.B + 1) {
                // A line of the box that got its segment at or before the
                // box's columns has its own segment W columns further right.
                const bool received = j.S && move && j.DC <= j.B && j.DL >= j.BL && j.DL <= j.EL && i >= j.DL;
                const pool_count sb = j.B + (received ? W : 0);
                pool_count n = Lnow <= j.E + 1 ? Lnow - j.B : W;
                n = std::min(n, std::max<pool_count>(line_length(P) - sb, 0));
                if (n > 0) {
                    load_line_buffer(P, row);
                    buffer_remove(sb, n);
                    store_line_buffer(P, &src, 0);
                    if (move && j.A && !(j.S && P == Q)) Q -= n;
                }
            }
        }

        P = next_line(P);
        if (!fill && !remove_only) {
            pool_pos next = next_line(Q);
            if (next && *next != eof_mark) {
                Q = next;
            } else {
                dst.line_number += 1;
                append_line_end(dest, &dst);
                dst.line_number -= 1;
                Q = next_line(Q);
                if (!j.A && P) P += 1;
            }
        }
        ++src.line_number;
        ++dst.line_number;
    }
    state.line_buffer_active = 0;
}

namespace {

enum class expansion { none, whole, partial };

// Expands the tabs of the buffered line, each to the blanks up to and
// including the next column (counted from 1) that is a multiple of the tab
// interval, as long as the line stays within `limit` characters.
expansion expand_buffer_tabs(int limit) {
    const int interval = modes.tab_size > 0 ? modes.tab_size : 1;
    char* text = state.line_buffer;
    bool changed = false;
    for (int i = 0, len = jex::buffer_length(); i < len; ++i) {
        if (text[i] != '\t') continue;
        int g = (i + 1) % interval;
        if (g != 0) g = interval - g;
        if (len + g > limit) return changed ? expansion::partial : expansion::none;
        text[i] = ' ';
        jex::buffer_insert(i + 1, g, ' ');
        len += g;
        i += g;
        changed = true;
    }
    return changed ? expansion::whole : expansion::none;
}

// The first window on the block's file.
window_info* source_window() {
    for (window_info* v = state.window_list; v; v = v->next)
        if (v->file == state.block_file) return v;
    return nullptr;
}

}  // namespace

void reference_expand_block_tabs(window_info* w) {
    store_back(w, 1);
    resolve_block();
    if (state.block_marked != 1) return;
    file_info* b = state.block_file;
    if (b->block_kind != line_block) {
        show_error(error_warning, w->bottom_row, "can only expand tabs in line blocks");
        return;
    }
    window_info* source = source_window();
    if (!source) return;
    show_before_block_work(b);

    // A trimming store leaves the view of the window where it is.
    state.command = cmd::wrap;
    bool any = false, too_long = false, no_room = false;
    window_info v = *source;
    v.line = b->block_begin_pos;
    v.line_number = b->block_begin_line;
    for (; v.line && *v.line != eof_mark && v.line_number <= b->block_end_line;
         v.line = next_line(v.line), ++v.line_number) {
        const pool_count len = line_length(v.line);
        if (!std::memchr(v.line, '\t', static_cast<std::size_t>(len))) continue;
        if (len > longest_line()) {
            too_long = true;  // more than the line buffer holds: left as it is
            continue;
        }
        state.line_buffer_active = 0;
        load_line_buffer(v.line, w->bottom_row);
        // The growth must fit the free pool as well: nothing is cut.
        pool_count room = pool_free_bytes() + jex::buffer_length();
        int limit = room < longest_line() ? static_cast<int>(room) : longest_line();
        const expansion done = expand_buffer_tabs(limit);
        if (done != expansion::whole) (limit < longest_line() ? no_room : too_long) = true;
        if (done != expansion::none) {
            store_line_buffer(v.line, &v, 1);
            any = true;
        }
    }
    state.line_buffer_active = 0;
    if (any) {
        resolve_block();
        b->redraw = redraw_all;
    }
    if (too_long) show_error(error_warning, w->bottom_row, "Error: line would be too long.");
    if (no_room) show_error(error_warning, w->bottom_row, "not enough memory to expand tabs");
}

}  // namespace jex_test
