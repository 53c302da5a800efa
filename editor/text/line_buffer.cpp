#include "editor/text/line_buffer.h"

#include <cstring>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/text/change_record.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"
#include "editor/text/text_reports.h"

namespace jex {

namespace {

unsigned long changing_stores = 0;

}  // namespace

int longest_line() { return state.max_line_length - 1; }

unsigned long changed_line_stores() { return changing_stores; }

pool_count line_bytes_upto(const char* line, pool_count limit) {
    pool_count n = line_length_upto(line, limit);
    // The LF counts only if it fits: "abc" with its LF gives 4 for a limit of 10, but 3 for a
    // limit of 3.
    if (n < limit && line[n] == line_end) ++n;
    return n;
}

const char* cursor_line_text(const window_info* w) {
    if (state.line_buffer_active && state.buffered_line == w->line) return state.line_buffer;
    return w->line;
}

pool_count stored_bytes(const char* line) {
    const pool_count max = state.max_line_length;
    pool_count n = line_bytes_upto(line, max + 1);
    return n > max ? max : n;
}

void trim_line_buffer() {
    char* buf = state.line_buffer;
    pool_count len = line_length(buf);
    // Everything behind the blanks moves: the LF, anything a command keeps
    // behind it (a line being broken holds both parts) and the 0x1A.
    pool_count tail = count_to_eof(buf + len) + 1;
    // For "ab", two blanks and the LF, len is 4 and keep becomes 2; a line of blanks alone shrinks
    // to 0.
    pool_count keep = len;
    while (keep > 0 && buf[keep - 1] == ' ') --keep;
    if (keep != len) std::memmove(buf + keep, buf + len, static_cast<std::size_t>(tail));
}

void load_line_buffer(pool_pos line, int row) {
    if (state.line_buffer_active) return;
    state.line_buffer_active = true;
    state.buffered_line = line;
    const pool_count max = state.max_line_length;
    pool_count n = line_bytes_upto(line, max + 1);
    bool overflow = n > max;
    if (overflow) n = max;
    std::memcpy(state.line_buffer, line, static_cast<std::size_t>(n));
    state.line_buffer[n] = eof_mark;
    if (overflow) text_reports.warning(row, "line buffer overflow - rest of line ignored");
}

void store_line_buffer(pool_pos line, window_info* w, int trim) {
    if (!state.line_buffer_active) return;
    if (state.command == cmd::delete_line) trim = 0;
    file_info* f = w->file;
    const int row = w->bottom_row;
    const pool_count max = state.max_line_length;

    pool_count old = line_bytes_upto(line, max + 1);
    if (old > max) {
        old = max;
        trim = 0;
    }

    if (trim == 1 && modes.trim_trailing) {
        trim_line_buffer();
        if (state.command != cmd::wrap) {
            f->redraw = redraw_all;
            text_reports.line_changed(w);
        }
    }

    pool_count fresh = count_to_eof(state.line_buffer);
    pool_count delta = fresh - old;
    pool_count room = pool_free_bytes();
    if (delta > room) {
        text_reports.warning(row, "buffer full, part line truncated");
        bool had_lf = fresh > 0 && state.line_buffer[fresh - 1] == line_end;
        fresh = room + old;
        delta = fresh - old;
        // The characters are cut, the line end is kept: the line stays a line.
        if (had_lf && fresh > 0) state.line_buffer[fresh - 1] = line_end;
    }

    if (delta != 0 || std::memcmp(line, state.line_buffer, static_cast<std::size_t>(fresh)) != 0) ++changing_stores;
    pool_pos behind = line + old;
    note_change(line, old, fresh);
    move_text(behind + delta, behind, state.text_end - behind);
    state.text_end += delta;
    std::memcpy(line, state.line_buffer, static_cast<std::size_t>(fresh));

    state.line_buffer_active = false;
    f->modified = 1;
    fix_file_positions(f, delta);
    fix_window_positions(w, delta);
    text_reports.free_space_changed();
}

void push_undelete(const char* line) {
    if (state.undelete_count < 0) state.undelete_count = 0;
    // A full stack slides down one slot, which overwrites the oldest line in slot 0; the new line
    // takes the last slot and the count stays.
    if (state.undelete_count == undelete_slots)
        std::memmove(state.undelete_stack[0], state.undelete_stack[1],
                     sizeof state.undelete_stack - sizeof state.undelete_stack[0]);
    int slot = state.undelete_count == undelete_slots ? undelete_slots - 1 : state.undelete_count;
    char* to = state.undelete_stack[slot];

    // Two bytes stay free for an added LF and the 0x1A.
    const pool_count max = undelete_slot_size - 2;
    pool_count n = line_bytes_upto(line, max + 1);
    if (n > max) n = max;
    std::memcpy(to, line, static_cast<std::size_t>(n));
    // A cut line, or a last line without an LF, gets one here, so each slot holds a complete line;
    // testing n == 0 first avoids reading before the slot.
    if (n == 0 || to[n - 1] != line_end) to[n++] = line_end;
    to[n] = eof_mark;
    if (state.undelete_count < undelete_slots) ++state.undelete_count;
}

}  // namespace jex
