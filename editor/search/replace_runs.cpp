#include "editor/search/replace_runs.h"

#include <cstring>

#include "editor/commands/goto_position.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/search/search_passes.h"
#include "editor/search/text_gap.h"
#include "editor/text/change_record.h"
#include "editor/text/line_walking.h"
#include "platform/terminal/termination.h"

namespace jex {

namespace {

// Room the gap starts with when the text grows; it widens as needed.
constexpr pool_count first_gap = pool_count{1} << 20;

// The next match of the search from the working cursor, as the search's
// first pass finds it, as a closed position; the gap ends where the match's
// line may be walked to from the cursor line. nullptr when the pass finds none.
pool_pos next_match(replace_job& job, text_gap& g) {
    window_info* v = &job.v;
    const file_info* f = v->file;
    // The cursor line runs from v->line to the gap and on in the upper part.
    const pool_count len = (g.low_end - v->line) + line_length(g.high_start);
    if (!job.backward) {
        if (job.deleted_at_cursor) {
            job.deleted_at_cursor = false;
            pool_pos at = v->line + v->text_col;
            move_gap_to(g, at);
            if (match_at_cursor(g.high_start, line_length(g.high_start))) return at;
        }
        move_gap_to(g, forward_pass_start(v->line, len, v->text_col));
        pool_pos mark = gap_byte_at(g, f->file_end - 1);
        pool_pos found = scan_forward_in_reach(g.high_start, forward_pass_column(len, v->text_col), mark - g.high_start);
        return found ? closed_position(g, found) : nullptr;
    }
    pool_pos start = backward_pass_start(v->line, len, v->text_col);
    move_gap_to(g, start + 1);
    return scan_backward_in_reach(start, start - f->text_start, f->text_start);
}

// Every visible window on the file, the working copy in place of the
// window the command runs in: the screen replacing one at a time leaves.
void draw_file_windows(const replace_job& job) {
    for (const window_info* u = state.window_list; u; u = u->next)
        if (u->visible && u->file == job.v.file) redraw_window(u == job.w ? &job.v : u);
}

}  // namespace

void replace_run(replace_job& job) {
    window_info* v = &job.v;
    file_info* f = v->file;
    text_gap g = open_gap(v->line + line_length(v->line), job.delta > 0 ? first_gap : 0);
    bool moved = false;
    const char* refused = nullptr;
    const char* ending = nullptr;
    for (;;) {
        // Told to end: the text is put whole again below, and the program
        // ends at its next wait for a key.
        if (plat::termination_pending()) break;
        pool_pos found = next_match(job, g);
        if (!found) break;
        if (back_at_first(job, found)) {
            job.done = 1;
            // Coming back to the first occurrence ends quietly, unless a
            // match out of reach was passed over on the way.
            if (state.match_out_of_reach) ending = no_more_matches();
            break;
        }
        // The cursor walks to the match through text that lies together:
        // forward the lower part reaches the match, backward it still holds
        // the cursor line.
        if (!job.backward) move_gap_to(g, found);
        goto_position(v, found);
        if (job.backward) move_gap_to(g, found);
        f->redraw = redraw_none;
        moved = true;

        refused = replacement_refused(job, (found - v->line) + line_length(g.high_start));
        if (refused) break;
        widen_gap(g, job.delta);
        note_change_across_gap(found, job.pattern_length, job.r, g.low_end, g.high_start);
        g.high_start += job.pattern_length;
        std::memcpy(g.low_end, state.replacement.data(), static_cast<std::size_t>(job.r));
        g.low_end += job.r;
        record_replacement(job, found);
        f->redraw = redraw_none;
    }
    close_gap(g);
    if (moved) {
        show_free_memory();
        draw_file_windows(job);
    }
    // Each search draws the cursor line plainly first; only a refused match
    // keeps its highlight.
    if (refused) {
        stop_replace(job, refused);
    } else {
        draw_line(v);
        if (ending) stop_replace(job, ending);
    }
}

}  // namespace jex
