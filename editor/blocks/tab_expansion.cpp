#include "editor/blocks/tab_expansion.h"

#include <algorithm>
#include <cstring>

#include "editor/blocks/block_resolution.h"
#include "editor/text/lifted_text.h"
#include "editor/blocks/long_block_work.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/messages.h"
#include "editor/screen/status_line.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_buffer_edits.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/termination.h"

namespace jex {

namespace {

enum class expansion { none, whole, partial };

// Expands the tabs of the buffered line, each to the blanks up to and
// including the next column (counted from 1) that is a multiple of the tab
// interval, as long as the line stays within `limit` characters.
expansion expand_buffer_tabs(int limit) {
    const int interval = modes.tab_size > 0 ? modes.tab_size : 1;
    char* text = state.line_buffer;
    bool changed = false;
    for (int i = 0, len = buffer_length(); i < len; ++i) {
        if (text[i] != '\t') continue;
        int g = (i + 1) % interval;
        if (g != 0) g = interval - g;
        if (len + g > limit) return changed ? expansion::partial : expansion::none;
        text[i] = ' ';
        buffer_insert(i + 1, g, ' ');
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

void expand_block_tabs(window_info* w) {
    store_back(w, 1);
    resolve_block();
    if (!state.block_marked) return;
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
    // The text behind the block (and the byte after it, which the walk reads)
    // waits above the most the lines can grow, while they grow.
    lifted_text lifted;
    if (b->block_end_pos < state.text_end) {
        pool_count growth = 0;
        long n = b->block_begin_line;
        for (pool_pos p = b->block_begin_pos; p && *p != eof_mark && n <= b->block_end_line; p = next_line(p), ++n) {
            const pool_count len = line_length(p);
            if (len < state.max_line_length && std::memchr(p, '\t', static_cast<std::size_t>(len)))
                growth += state.max_line_length - len;
        }
        lifted = lift_text(b->block_end_pos + 1, std::min(growth, pool_free_bytes()));
    }
    v.line = b->block_begin_pos;
    v.line_number = b->block_begin_line;
    // Told to end, the work stops after a whole line; the program ends at
    // its next wait for a key.
    for (; v.line && *v.line != eof_mark && v.line_number <= b->block_end_line && !plat::termination_pending();
         v.line = next_line(v.line), ++v.line_number) {
        const pool_count len = line_length(v.line);
        if (!std::memchr(v.line, '\t', static_cast<std::size_t>(len))) continue;
        if (len > longest_line()) {
            too_long = true;  // more than the line buffer holds: left as it is
            continue;
        }
        state.line_buffer_active = false;
        load_line_buffer(v.line, w->bottom_row);
        // The growth must fit the free pool as well: nothing is cut.
        pool_count room = free_bytes_beside(lifted) + buffer_length();
        int limit = room < longest_line() ? static_cast<int>(room) : longest_line();
        const expansion done = expand_buffer_tabs(limit);
        if (done != expansion::whole) (limit < longest_line() ? no_room : too_long) = true;
        if (done != expansion::none) {
            store_line_buffer(v.line, &v, 1);
            any = true;
        }
    }
    put_back(lifted);
    // The stores showed the free pool with the text behind lifted.
    if (any) show_free_memory();
    state.line_buffer_active = false;
    if (any) {
        resolve_block();
        b->redraw = redraw_all;
    }
    if (too_long) show_error(error_warning, w->bottom_row, "Error: line would be too long.");
    if (no_room) show_error(error_warning, w->bottom_row, "not enough memory to expand tabs");
}

}  // namespace jex
