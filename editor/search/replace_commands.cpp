#include "editor/search/replace_commands.h"

#include <algorithm>
#include <cstring>

#include "editor/command_numbers.h"
#include "editor/commands/goto_position.h"
#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/screen/window_header.h"
#include "editor/search/replace_job.h"
#include "editor/search/replace_prompts.h"
#include "editor/search/replace_runs.h"
#include "editor/search/search_passes.h"
#include "editor/search/skip_tables.h"
#include "editor/text/change_record.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/termination.h"

namespace jex {

// Here line_len is what remains of the line from at. Testing it first keeps the comparison from
// running past the line's end.
bool match_at_cursor(pool_pos at, pool_count line_len) {
    return line_len >= state.pattern_length && pattern_matches_at(reinterpret_cast<const unsigned char*>(at));
}

pool_pos search_once(replace_job& job) {
    // After a forward deletion the following text closes up under the cursor, so that spot is
    // tested before the search moves on. Deleting "ab" from "abab" leaves the second "ab" exactly
    // there. The flag is cleared first, so each deletion gets one such test.
    if (job.deleted_at_cursor) {
        job.deleted_at_cursor = false;
        pool_pos at = job.v.line + job.v.text_col;
        if (match_at_cursor(at, line_length(job.v.line) - job.v.text_col)) return at;
    }
    return job.backward ? search_backward(&job.v) : search_forward(&job.v);
}

bool back_at_first(const replace_job& job, pool_pos pos) {
    // Once the first match has been deleted, other text sits at its address, so reaching it again
    // proves nothing.
    if (job.r == 0 && job.first_replaced) return false;
    if (pos == job.first) return true;
    // A backward search can also meet a match that begins inside the first replacement: with first
    // at 1000 and r 5, positions 1001 to 1004 count as back at the start.
    return job.backward && pos > job.first && pos < job.first + job.r;
}

const char* replacement_refused(const replace_job& job, pool_count line_len) {
    if (job.delta > pool_free_bytes()) return "no room in the text pool for the replacement";
    if (job.delta > 0 && line_len + job.delta > longest_line()) return "Error: line would be too long.";
    return nullptr;
}

void stop_replace(replace_job& job, const char* why) {
    show_error(error_warning, job.w->bottom_row, why);
    job.done = 1;
}

// Call this after the bytes have moved, since it brings the stored positions and text_end into
// line with them. In a forward job the cursor advances by the growth, so "abc" to "abcde" at
// column 10 leaves it at 12.
void record_replacement(replace_job& job, pool_pos pos) {
    file_info* f = job.v.file;
    fix_file_positions(f, job.delta);
    if (!job.backward && job.delta > 0) job.v.text_col += static_cast<int>(job.delta);
    fix_window_positions(&job.v, job.delta);
    state.text_end += job.delta;
    job.changed = 1;
    if (pos == job.first) job.first_replaced = true;
    if (!job.backward && job.r == 0) job.deleted_at_cursor = true;
    // Text after pos has shifted, so a first match at 900 becomes 902 when a replacement at 500
    // grows by 2.
    if (pos < job.first) job.first += job.delta;
}

const char* no_more_matches() {
    return state.match_out_of_reach ? "matches past column 255 were left alone" : "string not found";
}

namespace {

// The working copy takes the rows a resize gave the window while the job
// waited for a key, its cursor keeping its distance from the window's top.
void follow_window_rows(replace_job& job) {
    window_info& v = job.v;
    const window_info* w = job.w;
    if (v.top_row == w->top_row && v.bottom_row == w->bottom_row) return;
    int distance = v.cursor_row - v.top_row;
    v.top_row = w->top_row;
    v.bottom_row = w->bottom_row;
    v.page_lines = w->page_lines;
    v.cursor_row = v.top_row + std::clamp(distance, 0, v.bottom_row - v.top_row);
    v.file->redraw |= redraw_current;
}

// One match at pos, one at a time: the wrap question when the search
// wrapped, the cursor onto it, the confirm question when prompting, then the
// replacement.
void handle_match(replace_job& job, pool_pos pos) {
    window_info* v = &job.v;
    file_info* f = v->file;
    if (state.indicator_shown) {
        bool go_on = ask_replace_continue(job.w);
        follow_window_rows(job);
        state.indicator_shown = false;
        show_search_indicator(indicator_blank, state.status_colour);
        if (!go_on) {
            job.done = 1;
            return;
        }
    }
    goto_position(v, pos);
    set_cursor(v->screen_col, v->cursor_row);
    if (f->redraw != redraw_none) {
        redraw_window(v);
        f->redraw = redraw_none;
    } else {
        draw_cursor_line(v);
    }
    if (state.replace_mode == 1) {
        show_cursor_position(v);
        int answer;
        while ((answer = ask_replace_confirm(v)) == confirm_again) {
            follow_window_rows(job);
            redraw_window(v);
            f->redraw = redraw_none;
            show_cursor_position(v);
            set_cursor(v->screen_col, v->cursor_row);
        }
        if (answer == confirm_skip) return;
        if (answer == confirm_exit) {
            job.done = 1;
            return;
        }
    }
    if (const char* why = replacement_refused(job, line_length(v->line))) {
        stop_replace(job, why);
        return;
    }
    note_change(pos, job.pattern_length, job.r);
    move_text(pos + job.r, pos + job.pattern_length, state.text_end - (pos + job.pattern_length));
    std::memcpy(pos, state.replacement.data(), static_cast<std::size_t>(job.r));
    record_replacement(job, pos);
    show_free_memory();
    f->redraw = redraw_all;
    update_edited_line(v);
    f->redraw = redraw_none;
}

void replace_command(window_info* w, bool backward) {
    // The pending edit must be in the pool first, because the search and the moves work on pool
    // text.
    store_line_buffer(w->line, w, 1);
    if (get_string("String to find: ", w->bottom_row, state.replace_pattern, state.prompt_colour) != 0) return;
    if (get_string("Replacement:    ", w->bottom_row, state.replacement, state.prompt_colour) != 0) return;
    // Copied only after both prompts are accepted, and before the skip tables are built for the
    // search.
    state.find_pattern = state.replace_pattern;
    if (ask_replace_options(w) != 0) return;
    build_skip_tables();
    replace_matches(w, backward, true);
}

}  // namespace

void replace_matches(window_info* w, bool backward, bool batched) {
    replace_job job;
    job.w = w;
    job.v = *w;
    job.backward = backward;
    job.pattern_length = static_cast<pool_count>(state.replace_pattern.size());
    job.r = static_cast<pool_count>(state.replacement.size());
    job.delta = job.r - job.pattern_length;
    const bool in_runs = batched && state.replace_mode == 2;
    state.match_out_of_reach = false;

    draw_line(w);
    if (pool_pos pos = search_once(job)) {
        job.first = pos;
        handle_match(job, pos);
    } else {
        stop_replace(job, no_more_matches());
    }
    // Told to end, the replace stops; the program ends at its next wait.
    while (!job.done && !plat::termination_pending()) {
        if (in_runs) {
            replace_run(job);
            if (job.done) break;
        }
        draw_line(&job.v);
        pool_pos pos = search_once(job);
        if (!pos || (back_at_first(job, pos) && state.match_out_of_reach))
            stop_replace(job, no_more_matches());
        else if (back_at_first(job, pos))
            job.done = 1;
        else
            handle_match(job, pos);
    }

    follow_window_rows(job);  // a warning that ended the job may have seen a resize
    w->line = job.v.line;
    w->line_number = job.v.line_number;
    w->cursor_row = job.v.cursor_row;
    w->text_col = job.v.text_col;
    w->screen_col = job.v.screen_col;
    w->first_col = job.v.first_col;
    set_cursor_column(w, w->text_col, w->screen_col);
    if (job.changed) w->file->modified = 1;
}

void replace_forward(window_info* w) { replace_command(w, false); }
void replace_backward(window_info* w) { replace_command(w, true); }

}  // namespace jex
