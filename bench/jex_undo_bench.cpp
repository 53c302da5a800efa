// The undo history's cost on large changes: a 100 MB line block deleted from
// a 200 MB file, and a replace of every "e" by "E" in 200 MB (one change in
// every 26 bytes). For each: the command's time with its recording, the
// time of undo and of redo, and the bytes the history holds per byte the
// step changed (the block; the span the replacements cover, and per
// replaced byte).
// Usage: jex_undo_bench [size of the file in MB]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/blocks/block_operation.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/text/change_record.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "editor/text/undo_history.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"

namespace {

using namespace jex;

constexpr int width = 79;  // 80 bytes a line

// A fresh pool holding one file of `lines` lines, one window at its top.
window_info* make_file(std::size_t pool_bytes, long lines) {
    file_info* f = make_lettered_file(pool_bytes, lines, width);
    window_info* w = show_only_file(f);
    w->line = f->text_start;
    w->line_number = 1;
    return w;
}

struct costs {
    double command = 0, undo = 0, redo = 0;
    long long held = 0;
    bool exact = true;
};

void report(const char* what, const costs& c, double changed_bytes, const char* per) {
    std::printf("%s\n", what);
    std::printf("  command with its recording: %8.1f ms\n", c.command * 1e3);
    std::printf("  undo:                       %8.1f ms  (%.2fx the command)\n", c.undo * 1e3, c.undo / c.command);
    std::printf("  redo:                       %8.1f ms  (%.2fx the command)\n", c.redo * 1e3, c.redo / c.command);
    std::printf("  history holds %.1f MB: %.3f bytes per %s%s\n", static_cast<double>(c.held) / (1 << 20),
                static_cast<double>(c.held) / changed_bytes, per, c.exact ? "" : "   TEXT DIFFERS");
}

}  // namespace

int main(int argc, char** argv) {
    const long mb = argc > 1 ? std::atol(argv[1]) : 200;
    plat::headless_backend backend;
    plat::set_backend(&backend);
    const long lines = mb * (1 << 20) / (width + 1);
    const long half = lines / 2;
    const std::size_t pool = static_cast<std::size_t>(mb) * 3 / 2 * (1 << 20) + (std::size_t{64} << 20);

    // A line block of half the file deleted.
    std::vector<double> cmd_t, undo_t, redo_t;
    costs del;
    for (int rep = 0; rep < 3; ++rep) {
        window_info* w = make_file(pool, lines);
        file_info* f = w->file;
        const std::string before(f->text_start, static_cast<std::size_t>(f->file_end - f->text_start));
        state.block_marked = 1;
        state.block_file = f;
        f->block_kind = line_block;
        f->block_begin_line = 1;
        f->block_end_line = half;
        state.command = cmd::delete_block;
        auto start = clock_type::now();
        begin_command();
        block_operation(w);
        end_command();
        cmd_t.push_back(seconds_since(start));
        del.held = undo_history_bytes();
        start = clock_type::now();
        undo_step();
        undo_t.push_back(seconds_since(start));
        del.exact = del.exact && before == std::string(f->text_start, static_cast<std::size_t>(f->file_end - f->text_start));
        start = clock_type::now();
        redo_step();
        redo_t.push_back(seconds_since(start));
    }
    del.command = median(cmd_t);
    del.undo = median(undo_t);
    del.redo = median(redo_t);
    std::printf("file %ld MB\n", mb);
    report("line block delete of half the file:", del, static_cast<double>(half) * (width + 1), "deleted byte");

    // Every "e" replaced by "E", without prompting: forward from the top, and
    // backward from the end (the changes then come from the end backwards).
    bool all_exact = del.exact;
    for (const bool backward : {false, true}) {
        cmd_t.clear();
        undo_t.clear();
        redo_t.clear();
        costs rep_all;
        long replaced = 0;
        for (int rep = 0; rep < 3; ++rep) {
            window_info* w = make_file(pool, lines);
            file_info* f = w->file;
            if (backward) {
                w->line = f->file_end - 1;
                w->line_number = lines + 1;
            }
            const std::string before(f->text_start, static_cast<std::size_t>(f->file_end - f->text_start));
            plat::headless_backend keys;
            plat::set_backend(&keys);
            keys.keys(backward ? "Shift-F8" : "Shift-F7").type("e").keys("Enter").type("E").keys("Enter").type("n");
            auto start = clock_type::now();
            try {
                run_editor();
            } catch (const plat::script_used_up&) {}
            cmd_t.push_back(seconds_since(start));
            rep_all.held = undo_history_bytes();
            replaced = 0;
            for (char c : before) replaced += c == 'e';
            start = clock_type::now();
            undo_step();
            undo_t.push_back(seconds_since(start));
            rep_all.exact = rep_all.exact &&
                            before == std::string(f->text_start, static_cast<std::size_t>(f->file_end - f->text_start));
            start = clock_type::now();
            redo_step();
            redo_t.push_back(seconds_since(start));
            plat::set_backend(&backend);
        }
        rep_all.command = median(cmd_t);
        rep_all.undo = median(undo_t);
        rep_all.redo = median(redo_t);
        report(backward ? "replace of every e by E, backward from the end (with the prompts and the screen):"
                        : "replace of every e by E, forward from the top (with the prompts and the screen):",
               rep_all, static_cast<double>(mb) * (1 << 20), "byte of the span changed");
        std::printf("  (%ld replacements: %.2f bytes held per replaced byte)\n", replaced,
                    static_cast<double>(rep_all.held) / static_cast<double>(replaced));
        all_exact = all_exact && rep_all.exact;
    }
    // The forward replace once more with the recorder off: what recording costs.
    {
        std::vector<double> bare_t;
        for (int rep = 0; rep < 3; ++rep) {
            make_file(pool, lines);
            plat::headless_backend keys;
            plat::set_backend(&keys);
            keys.keys("Shift-F7").type("e").keys("Enter").type("E").keys("Enter").type("n");
            set_recording(false);
            auto start = clock_type::now();
            try {
                run_editor();
            } catch (const plat::script_used_up&) {}
            bare_t.push_back(seconds_since(start));
            set_recording(true);
            plat::set_backend(&backend);
        }
        std::printf("the forward replace with nothing recorded: %8.1f ms\n", median(bare_t) * 1e3);
    }
    return all_exact ? 0 : 1;
}
