#include "fuzz/targets/undo_model.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/text/line_buffer.h"
#include "editor/text/undo_history.h"
#include "fuzz/fuzz_targets.h"
#include "platform/terminal/program_exit.h"

namespace fuzz {

namespace {

using jex::file_info;
using jex::view_state;
using texts = std::map<const file_info*, std::string>;

struct undo_model {
    bool started = false;
    std::vector<const file_info*> files;
    texts loaded;                            // each file as the history first knew it
    std::vector<std::optional<texts>> text;  // by history position
    std::vector<std::optional<view_state>> before, after;  // of step i (1-based)
    long position = 0, redo = 0;
    view_state last_view, run_start;
    bool buffer_was_active = false;
    long recorded = 0;
    bool file_added = false;  // a file came in while the history held steps
};

undo_model m;

texts current_texts() {
    texts t;
    for (const file_info* f = jex::state.file_list; f; f = f->next)
        t[f] = std::string(f->text_start, static_cast<std::size_t>(f->file_end - f->text_start));
    return t;
}

std::vector<const file_info*> current_files() {
    std::vector<const file_info*> v;
    for (const file_info* f = jex::state.file_list; f; f = f->next) v.push_back(f);
    return v;
}

std::vector<std::string> recent;  // the last commands, for the failure message

void fail(const std::string& what) {
    std::string seen;
    for (const std::string& c : recent) seen += c + " ";
    broken("recent commands " + seen + "; " + "undo model: " + what + " (after command " + std::to_string(jex::state.command) + ", position " +
           std::to_string(m.position) + ")");
}

void compare_texts(const texts& want, const char* when) {
    texts now = current_texts();
    for (const auto& [f, t] : now) {
        auto it = want.find(f);
        const std::string& expected = it != want.end() ? it->second : m.loaded[f];
        if (t != expected) fail(std::string("text of a file differs ") + when);
    }
}

bool window_exists(const jex::window_info* w) {
    for (const jex::window_info* v = jex::state.window_list; v; v = v->next)
        if (v == w) return true;
    return false;
}

void compare_views(const view_state& want, const char* when) {
    const view_state now = jex::capture_view();
    for (const jex::file_view& a : want.files)
        for (const jex::file_view& b : now.files) {
            if (a.file != b.file) continue;
            for (int k = 0; k < 10; ++k)
                if (a.markers[k].is_set != b.markers[k].is_set ||
                    a.markers[k].line_number != b.markers[k].line_number ||
                    a.markers[k].text_col != b.markers[k].text_col)
                    fail(std::string("a marker differs ") + when);
            if (a.block_kind != b.block_kind || a.block_begin_line != b.block_begin_line ||
                a.block_end_line != b.block_end_line || a.block_begin_col != b.block_begin_col ||
                a.block_end_col != b.block_end_col ||
                a.has_block_begin != b.has_block_begin || a.has_block_end != b.has_block_end || a.block_begin != b.block_begin || a.block_end != b.block_end)
                fail(std::string("a block differs ") + when + ": kind " + std::to_string(a.block_kind) + "/" +
                     std::to_string(b.block_kind) + " lines " + std::to_string(a.block_begin_line) + "-" +
                     std::to_string(a.block_end_line) + "/" + std::to_string(b.block_begin_line) + "-" +
                     std::to_string(b.block_end_line) + " cols " + std::to_string(a.block_begin_col) + "-" +
                     std::to_string(a.block_end_col) + "/" + std::to_string(b.block_begin_col) + "-" +
                     std::to_string(b.block_end_col) + " at " + std::to_string(a.block_begin) + "-" +
                     std::to_string(a.block_end) + "/" + std::to_string(b.block_begin) + "-" +
                     std::to_string(b.block_end));
            if (a.line_count != b.line_count) fail(std::string("a line count differs ") + when);
        }
    if (want.block_marked != now.block_marked || want.block_file != now.block_file)
        fail(std::string("the marked block differs ") + when);
    for (const jex::window_view& a : want.windows)
        for (const jex::window_view& b : now.windows) {
            if (a.window != b.window || a.file != b.file) continue;
            if (a.line != b.line || a.line_number != b.line_number || a.text_col != b.text_col ||
                a.first_col != b.first_col)
                fail(std::string("a cursor differs ") + when + ": line " + std::to_string(a.line) + "/" +
                     std::to_string(b.line) + " number " + std::to_string(a.line_number) + "/" +
                     std::to_string(b.line_number) + " col " + std::to_string(a.text_col) + "/" +
                     std::to_string(b.text_col) + " first " + std::to_string(a.first_col) + "/" +
                     std::to_string(b.first_col));
        }
    if (window_exists(want.current) && want.current->visible && want.current != now.current)
        fail(std::string("the current window differs ") + when);
}

void resize_to(long size) {
    m.text.resize(static_cast<std::size_t>(size + 1));
    m.before.resize(static_cast<std::size_t>(size + 1));
    m.after.resize(static_cast<std::size_t>(size + 1));
}

void start_over() {
    m.started = true;
    m.recorded = jex::steps_recorded();
    m.files = current_files();
    m.position = jex::undo_steps_available();
    m.redo = jex::redo_steps_available();
    if (m.position != 0 || m.redo != 0) m.file_added = true;
    texts now = current_texts();
    if (m.position == 0 && m.redo == 0) m.loaded = now;
    for (const auto& [f, t] : now)
        if (!m.loaded.count(f)) m.loaded[f] = t;
    m.text.clear();
    m.before.clear();
    m.after.clear();
    resize_to(m.position + m.redo);
    m.text[static_cast<std::size_t>(m.position)] = now;
    if (m.position == 0) m.text[0] = m.loaded;
}

}  // namespace

void reset_undo_model() { m = undo_model{}; }

void check_undo_model() {
    const view_state view = jex::capture_view();
    const bool active = jex::state.line_buffer_active;
    if (!m.started || current_files() != m.files) {
        start_over();
        m.last_view = m.run_start = view;
        m.buffer_was_active = active;
        return;
    }
    const long p = jex::undo_steps_available();
    const long r = jex::redo_steps_available();
    const int command = jex::state.command;
    const long made = jex::steps_recorded() - m.recorded;
    m.recorded += made;
    recent.push_back(std::to_string(command) + "/" + std::to_string(jex::state.key) + (active ? "b" : "") + "@" +
                     std::to_string(p) + "+" + std::to_string(r));
    if (recent.size() > 25) recent.erase(recent.begin());
    const view_state& before_step = m.buffer_was_active ? m.run_start : m.last_view;
    bool pushed = false;
    auto new_step = [&] {
        if (r != 0) fail("a new step left redo steps");
        resize_to(p);
        m.text[static_cast<std::size_t>(p)] = current_texts();
        m.before[static_cast<std::size_t>(p)] = before_step;
        m.after[static_cast<std::size_t>(p)] = view;
        pushed = true;
    };
    auto check_at = [&](long i, const char* when) {
        auto& t = m.text[static_cast<std::size_t>(i)];
        if (t)
            compare_texts(*t, when);
        else
            t = current_texts();
    };
    if (made > 1) {
        fail("one command made " + std::to_string(made) + " steps");
    } else if (made == 0 && command == jex::cmd::undo_change && p == m.position - 1 && r == m.redo + 1) {
        check_at(p, "after undo");
        if (const auto& b = m.before[static_cast<std::size_t>(p + 1)]) compare_views(*b, "after undo");
    } else if (made == 1 && command == jex::cmd::undo_change && p == m.position && r == 1) {
        // The buffered line became a step and was undone at once.
        check_at(p, "after undoing the stored line");
        compare_views(before_step, "after undoing the stored line");
        resize_to(p + 1);
        m.text[static_cast<std::size_t>(p + 1)].reset();
        m.before[static_cast<std::size_t>(p + 1)] = before_step;
        m.after[static_cast<std::size_t>(p + 1)].reset();
    } else if (made == 0 && command == jex::cmd::redo_change && p == m.position + 1 && r == m.redo - 1) {
        check_at(p, "after redo");
        auto& a = m.after[static_cast<std::size_t>(p)];
        if (a)
            compare_views(*a, "after redo");
        else
            a = view;
    } else if (made == 1 && p == m.position + 1 && r == 0) {
        new_step();
    } else if (made == 0 && p == m.position && r == m.redo) {
        check_at(p, "after a command that made no step");
    } else {
        fail("the history moved from " + std::to_string(m.position) + "+" + std::to_string(m.redo) + " to " +
             std::to_string(p) + "+" + std::to_string(r));
    }
    m.position = p;
    m.redo = r;
    m.last_view = view;
    if (!active || pushed || command == jex::cmd::undo_change || command == jex::cmd::redo_change)
        m.run_start = view;
    m.buffer_was_active = active;
}

void check_undo_all() {
    if (!jex::state.current_window || !m.started) return;
    jex::window_info* w = jex::state.current_window;
    // A full pool warns when the line is stored, and the warning waits for a
    // key the script no longer has: then the run ends without this check.
    try {
        jex::store_line_buffer(w->line, w, 1);
    } catch (const plat::script_used_up&) {
        return;
    }
    jex::close_pending_step();
    if (current_files() != m.files) return;
    jex::step_result r;
    while ((r = jex::undo_step()) == jex::step_done) {}
    // Older text always fits the pool again, unless a file came in since.
    if (r == jex::step_no_room) {
        if (!m.file_added) fail("no room to undo");
        return;
    }
    if (jex::undo_steps_available() != 0) fail("steps are left after undoing all");
    compare_texts(m.loaded, "after undoing every step");
}

}  // namespace fuzz
