#include "editor/blocks/box_block_moves.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/text/lifted_text.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/text/change_record.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"

namespace jex {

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
    note_change(mark, 0, 1);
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

// The walk over n lines from p, when it stays on lines the line buffer
// takes whole and ends on a line start (a line start after a line end, for
// `followed`).
struct line_walk {
    pool_pos after = nullptr;  // the line start after the n lines; null: no such walk
    long resized = 0;          // lines the operation changes in length, by `resizes`
};

template <typename Resizes>
line_walk walk_lines(pool_pos p, long n, bool followed, Resizes resizes) {
    const pool_count max = state.max_line_length;
    line_walk walk;
    for (long k = 0; k < n; ++k) {
        if (!p || line_bytes_upto(p, max) >= max) return {};
        if (resizes(line_length(p))) ++walk.resized;
        p = next_line(p);
        if (followed && (!p || *p == eof_mark)) return {};
    }
    walk.after = p;
    return walk;
}

// What a fill, copy, kopy or overlay adds in all, from the lines as they are
// before it starts: the lines it changes only grow, each once (a source line
// is read before any segment goes into it, or its segment was held).
pool_count exact_growth(const block_job& j) {
    const int c = j.command;
    const pool_count W = j.W;
    pool_pos p = j.block_file->block_begin_pos;
    pool_pos q = j.D;
    pool_count sum = 0;
    for (long k = 0; k < j.H && p && q; ++k, p = next_line(p)) {
        const pool_count ls = line_length(p);
        if (c == cmd::fill_block) {
            sum += std::max<pool_count>(j.DC + W - ls, 0);
            continue;
        }
        const pool_count ld = line_length(q);
        if (ls != 0 || ld != 0)
            sum += c == cmd::overlay_block ? std::max<pool_count>(j.DC + W - ld, 0)
                                           : std::max<pool_count>(j.DC - ld, 0) + W;
        q = next_line(q);
    }
    return sum;
}

// Lifts the text behind the lines a box operation reads or changes when more
// than two lines change in length (each such store would move all of it;
// lifting moves it at most twice) and no line on the way needs more than the
// plain steps give (a line the buffer cuts, lines added at a file's end). A
// move or a group delete lifts it by the most the lines can grow, and it
// comes back down; the others by what they add, so that it stays.
lifted_text lift_text_behind(const block_job& j, pool_count growth) {
    const int c = j.command;
    const pool_count W = j.W;
    // A source line changes in a fill shorter than the box's right edge, and
    // in a move or delete when it reaches into the box.
    line_walk source = walk_lines(j.block_file->block_begin_pos, j.H, false, [&](pool_count length) {
        if (c == cmd::fill_block) return length < j.DC + W;
        return (c == cmd::delete_block || c == cmd::move_block) && length > j.B;
    });
    if (!source.after) return {};
    pool_pos end = source.after;
    long resized = source.resized;
    if (c != cmd::fill_block && c != cmd::delete_block) {
        // A destination line changes when the box goes in, or when it lies
        // over the line's end; the byte after the last one is read too.
        line_walk dest = walk_lines(j.D, j.H, true,
                                    [&](pool_count length) { return c != cmd::overlay_block || length < j.DC + W; });
        if (!dest.after) return {};
        end = std::max(end, dest.after + 1);
        resized += dest.resized;
    }
    if (resized <= 2) return {};
    if (c != cmd::move_block && c != cmd::delete_block) growth = exact_growth(j);
    return lift_text(end, growth);
}

}  // namespace

void box_block_operation(block_job& j) {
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
    // Each line grows by at most its padding, the segment and a line end.
    const lifted_text lifted = lift_text_behind(j, remove_only ? 0 : j.H * (W + j.DC + 1));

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
    put_back(lifted);
    state.line_buffer_active = false;
}

}  // namespace jex
