#include "editor/text/undo_history.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "editor/editor_state.h"
#include "editor/text/position_repair.h"
#include "editor/text/text_pool.h"
#include "platform/util/unique_fd.h"

namespace jex {

namespace {

struct change_step {
    std::vector<change_extent> extents;  // by offset
    std::vector<file_info*> files;       // the files it changed
    view_state before, after;
    long long held_bytes = 0;
    plat::unique_fd spill;  // the held bytes of a step larger than the bound
};

std::deque<change_step> steps;
long first_index = 0;  // history index of steps.front()
long applied = 0;      // steps before this index are applied
std::map<const file_info*, long> save_points;  // -1: cannot be reached again
long long held_total = 0;
long recorded = 0;
view_state run_view;  // the state before the step in progress

constexpr long unreachable = -1;

long long undo_bound() {
    long mb = default_undo_mb;
    if (const char* s = std::getenv("JEX_UNDO_MB")) {
        char* end = nullptr;
        long v = std::strtol(s, &end, 10);
        if (end != s && *end == '\0' && v >= 0) mb = v;
    }
    return static_cast<long long>(mb) << 20;
}

bool file_exists(const file_info* f) {
    for (const file_info* g = state.file_list; g; g = g->next)
        if (g == f) return true;
    return false;
}

bool window_exists(const window_info* w) {
    for (const window_info* v = state.window_list; v; v = v->next)
        if (v == w) return true;
    return false;
}

file_info* file_at(const char* at) {
    for (file_info* f = state.file_list; f; f = f->next)
        if (at >= f->text_start && at < f->file_end) return f;
    return nullptr;
}

bool touches(const change_step& s, const file_info* f) {
    return std::find(s.files.begin(), s.files.end(), f) != s.files.end();
}

long long step_overhead(const change_step& s) {
    return static_cast<long long>(sizeof s + s.extents.size() * sizeof(change_extent) +
                                  (s.before.files.size() + s.after.files.size()) * sizeof(file_view) +
                                  (s.before.windows.size() + s.after.windows.size()) * sizeof(window_view));
}

long long in_memory_bytes(const change_step& s) {
    if (s.spill) return step_overhead(s);
    long long n = step_overhead(s);
    for (const change_extent& e : s.extents) n += static_cast<long long>(e.held.capacity());
    return n;
}

bool is_modified(const file_info* f) {
    auto it = save_points.find(f);
    if (it == save_points.end()) return f->modified != 0;
    const long sp = it->second;
    if (sp < 0) return true;
    for (long i = std::min(sp, applied); i < std::max(sp, applied); ++i)
        if (i < first_index || touches(steps[static_cast<std::size_t>(i - first_index)], f)) return true;
    return false;
}

void drop_redo_steps() {
    while (static_cast<long>(steps.size()) + first_index > applied) {
        held_total -= steps.back().held_bytes;
        steps.pop_back();
    }
    for (auto& [f, sp] : save_points)
        if (sp > applied) sp = unreachable;
}

void drop_oldest_step() {
    change_step& s = steps.front();
    for (const file_info* f : s.files) {
        auto it = save_points.find(f);
        if (it != save_points.end() && it->second >= 0 && it->second <= first_index) it->second = unreachable;
    }
    held_total -= s.held_bytes;
    steps.pop_front();
    ++first_index;
}

// Writes the held bytes of a step to an unnamed temporary file.
void spill_step(change_step& s) {
    const char* dir = std::getenv("TMPDIR");
    if (!dir || !*dir) dir = "/tmp";
    plat::unique_fd fd(open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (!fd) return;
    long long at = 0;
    for (change_extent& e : s.extents)
        if (!plat::write_fully(fd.get(), e.held.data(), e.held.size())) return;
    for (change_extent& e : s.extents) {
        e.spill_offset = at;
        at += e.held_length;
        std::string().swap(e.held);
    }
    s.spill = std::move(fd);
}

void keep_within_bound() {
    const long long bound = undo_bound();
    while (held_total > bound && steps.size() > 1 && first_index < applied) drop_oldest_step();
    if (held_total > bound && !steps.empty()) {
        change_step& s = steps.back();
        if (!s.spill) {
            held_total -= s.held_bytes;
            spill_step(s);
            s.held_bytes = in_memory_bytes(s);
            held_total += s.held_bytes;
        }
    }
}

// The extents whose old and new text are the same say nothing.
void drop_unchanged(std::vector<change_extent>& extents) {
    std::erase_if(extents, [](const change_extent& e) {
        return e.length == e.held_length &&
               std::memcmp(state.pool_start + e.offset, e.held.data(), e.held.size()) == 0;
    });
}

void push_step(std::vector<change_extent> extents) {
    change_step s;
    s.extents = std::move(extents);
    // Notes grow their bytes as they join; what is kept is no larger than held.
    for (change_extent& e : s.extents)
        if (e.held.capacity() > e.held.size() + e.held.size() / 32) e.held.shrink_to_fit();
    for (const change_extent& e : s.extents) {
        file_info* f = file_at(state.pool_start + e.offset);
        if (f && !touches(s, f)) s.files.push_back(f);
    }
    s.before = std::move(run_view);
    s.after = capture_view();
    drop_redo_steps();
    for (const file_info* f : s.files)
        if (!save_points.count(f)) {
            bool was_modified = false;
            for (const file_view& v : s.before.files)
                if (v.file == f) was_modified = v.modified != 0;
            save_points[f] = was_modified ? unreachable : applied;
        }
    s.held_bytes = in_memory_bytes(s);
    held_total += s.held_bytes;
    steps.push_back(std::move(s));
    ++applied;
    ++recorded;
    keep_within_bound();
}

// Every window on a file behind f moves with its text; so does a block there.
void shift_behind(const file_info* f, pool_count delta) {
    for (window_info* v = state.window_list; v; v = v->next)
        if (v->file != f && v->file->text_start > f->text_start) v->line += delta;
    fix_file_positions(const_cast<file_info*>(f), delta);
    // A block's positions are kept as offsets by the views; a block in a file
    // behind moves here.
    for (file_info* g = state.file_list; g; g = g->next)
        if (g != f && g->text_start > f->text_start) {
            if (g->block_begin_pos) g->block_begin_pos += delta;
            if (g->block_end_pos) g->block_end_pos += delta;
        }
}

bool read_fully_at(int fd, char* to, pool_count n, long long at) {
    while (n > 0) {
        ssize_t got = pread(fd, to, static_cast<std::size_t>(n), at);
        if (got <= 0) return false;
        to += got;
        n -= got;
        at += got;
    }
    return true;
}

// Puts every extent's held bytes in the text and holds what stood there.
step_result swap_extents(change_step& s) {
    // The extents that shrink the text go first, so the pool never holds
    // more than the larger of the two texts.
    pool_count growth = 0;
    for (const change_extent& e : s.extents) growth += e.held_length - e.length;
    if (growth > pool_free_bytes()) return step_no_room;
    plat::unique_fd new_spill;
    if (s.spill) {
        const char* dir = std::getenv("TMPDIR");
        if (!dir || !*dir) dir = "/tmp";
        new_spill = plat::unique_fd(open(dir, O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
        if (!new_spill) return step_file_failed;
        for (const change_extent& e : s.extents)
            if (!plat::write_fully(new_spill.get(), state.pool_start + e.offset, static_cast<std::size_t>(e.length)))
                return step_file_failed;
    }
    set_recording(false);
    const std::size_t n = s.extents.size();
    std::vector<pool_count> deltas(n, 0);
    // shrunk_below[k]: what the first pass moved extent k by.
    std::vector<pool_count> shrunk_below(n + 1, 0);
    auto swap_one = [&](std::size_t k, pool_count moved_by) {
        change_extent& e = s.extents[k];
        pool_pos at = state.pool_start + e.offset + moved_by;
        file_info* f = file_at(at);
        const pool_count delta = e.held_length - e.length;
        std::string now;
        if (!s.spill) now.assign(at, static_cast<std::size_t>(e.length));
        pool_pos behind = at + e.length;
        move_text(behind + delta, behind, state.text_end - behind);
        state.text_end += delta;
        if (s.spill)
            read_fully_at(s.spill.get(), at, e.held_length, e.spill_offset);
        else
            std::memcpy(at, e.held.data(), e.held.size());
        if (f) shift_behind(f, delta);
        deltas[k] = delta;
        const pool_count old_length = e.length;
        e.length = e.held_length;
        e.held = std::move(now);
        e.held_length = old_length;
    };
    // Each pass goes from the last extent back: the ones below a swap keep
    // their offsets; the second pass adds what the first moved them by.
    std::vector<bool> grows(n);
    for (std::size_t k = 0; k < n; ++k) grows[k] = s.extents[k].held_length > s.extents[k].length;
    for (std::size_t k = n; k-- > 0;)
        if (!grows[k]) swap_one(k, 0);
    for (std::size_t k = 0; k < n; ++k) shrunk_below[k + 1] = shrunk_below[k] + deltas[k];
    for (std::size_t k = n; k-- > 0;)
        if (grows[k]) swap_one(k, shrunk_below[k]);
    set_recording(true);
    pool_count moved = 0;
    long long spill_at = 0;
    for (std::size_t k = 0; k < s.extents.size(); ++k) {
        s.extents[k].offset += moved;
        moved += deltas[k];
        if (s.spill) {
            s.extents[k].spill_offset = spill_at;
            spill_at += s.extents[k].held_length;
        }
    }
    if (s.spill) s.spill = std::move(new_spill);
    return step_done;
}

void restore_view(const view_state& v, const change_step& s) {
    for (const file_view& fv : v.files) {
        if (!file_exists(fv.file)) continue;
        file_info* f = fv.file;
        std::copy(std::begin(fv.markers), std::end(fv.markers), std::begin(f->markers));
        f->line_count = fv.line_count;
        f->block_kind = fv.block_kind;
        f->block_begin_pos = fv.has_block_begin ? f->text_start + fv.block_begin : nullptr;
        f->block_end_pos = fv.has_block_end ? f->text_start + fv.block_end : nullptr;
        f->block_begin_col = fv.block_begin_col;
        f->block_begin_line = fv.block_begin_line;
        f->block_end_col = fv.block_end_col;
        f->block_end_line = fv.block_end_line;
    }
    state.block_file = file_exists(v.block_file) ? v.block_file : nullptr;
    state.block_marked = state.block_file ? v.block_marked : false;
    std::vector<const window_info*> restored;
    for (const window_view& wv : v.windows) {
        window_info* w = wv.window;
        if (!window_exists(w) || w->file != wv.file) continue;
        w->line = w->file->text_start + wv.line;
        w->line_number = wv.line_number;
        w->text_col = wv.text_col;
        w->first_col = wv.first_col;
        w->screen_col = wv.text_col - wv.first_col;
        int down = std::min(wv.cursor_rows_down, w->bottom_row - w->top_row);
        down = static_cast<int>(std::min<long>(down, wv.line_number - 1));
        w->cursor_row = w->top_row + std::max(0, down);
        restored.push_back(w);
    }
    // Windows opened since on a changed file start at its top.
    for (window_info* w = state.window_list; w; w = w->next) {
        if (!touches(s, w->file) || std::find(restored.begin(), restored.end(), w) != restored.end()) continue;
        w->line = w->file->text_start;
        w->line_number = 1;
        w->text_col = w->first_col = w->screen_col = 0;
        w->cursor_row = w->top_row;
    }
    if (window_exists(v.current) && v.current->visible) state.current_window = v.current;
    for (file_info* f = state.file_list; f; f = f->next) {
        if (touches(s, f)) f->modified = is_modified(f) ? 1 : 0;
        f->redraw = redraw_all;
    }
}

}  // namespace

view_state capture_view() {
    view_state v;
    for (file_info* f = state.file_list; f; f = f->next) {
        file_view fv;
        fv.file = f;
        std::copy(std::begin(f->markers), std::end(f->markers), std::begin(fv.markers));
        fv.line_count = f->line_count;
        fv.modified = f->modified;
        fv.block_kind = f->block_kind;
        fv.has_block_begin = f->block_begin_pos != nullptr;
        fv.has_block_end = f->block_end_pos != nullptr;
        if (fv.has_block_begin) fv.block_begin = f->block_begin_pos - f->text_start;
        if (fv.has_block_end) fv.block_end = f->block_end_pos - f->text_start;
        fv.block_begin_col = f->block_begin_col;
        fv.block_begin_line = f->block_begin_line;
        fv.block_end_col = f->block_end_col;
        fv.block_end_line = f->block_end_line;
        v.files.push_back(fv);
    }
    for (window_info* w = state.window_list; w; w = w->next)
        v.windows.push_back(window_view{w, w->file, w->line - w->file->text_start, w->text_col, w->first_col,
                                        w->cursor_row - w->top_row, w->line_number});
    v.current = state.current_window;
    v.block_marked = state.block_marked;
    v.block_file = state.block_file;
    return v;
}

void begin_command() {
    if (!state.line_buffer_active) run_view = capture_view();
}

void close_pending_step() {
    change_notes notes = take_notes();
    drop_unchanged(notes.extents);
    if (notes.extents.empty()) return;
    push_step(std::move(notes.extents));
    run_view = capture_view();
}

void end_command() { close_pending_step(); }

step_result undo_step() {
    close_pending_step();
    if (applied <= first_index) return step_none;
    change_step& s = steps[static_cast<std::size_t>(applied - 1 - first_index)];
    held_total -= s.held_bytes;
    const step_result done = swap_extents(s);
    s.held_bytes = in_memory_bytes(s);
    held_total += s.held_bytes;
    if (done != step_done) return done;
    --applied;
    restore_view(s.before, s);
    run_view = capture_view();
    return step_done;
}

step_result redo_step() {
    close_pending_step();
    if (applied >= first_index + static_cast<long>(steps.size())) return step_none;
    change_step& s = steps[static_cast<std::size_t>(applied - first_index)];
    held_total -= s.held_bytes;
    const step_result done = swap_extents(s);
    s.held_bytes = in_memory_bytes(s);
    held_total += s.held_bytes;
    if (done != step_done) return done;
    ++applied;
    restore_view(s.after, s);
    run_view = capture_view();
    return step_done;
}

long undo_steps_available() { return applied - first_index; }
long redo_steps_available() { return first_index + static_cast<long>(steps.size()) - applied; }
long steps_recorded() { return recorded; }
long long undo_history_bytes() { return held_total; }

void mark_saved(const file_info* f) {
    close_pending_step();
    save_points[f] = applied;
}

void forget_changes() {
    take_notes();
    steps.clear();
    first_index = applied = 0;
    save_points.clear();
    held_total = 0;
}

}  // namespace jex
