// Timing of the movement commands on a large file: a 200 MB text in the pool
// shown in a 22-row window; go to the end of the file, page up 1000 times,
// go to the top, page down 1000 times. Each page is drawn as the main loop
// would draw it before the next key.
// Usage: jex_movement_bench [directory for the file] [size in MB] [rounds]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/command_numbers.h"
#include "editor/commands/page_moves.h"
#include "editor/editor_state.h"
#include "editor/io/text_reading.h"
#include "editor/screen/console.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"

namespace {

using namespace jex;

constexpr int pages = 1000;

// The one command as the main loop runs it: the command, then the redraw it
// asked for.
void run(void (*command)(window_info*), int number, window_info* w) {
    state.command = number;
    command(w);
    if (w->file->redraw != redraw_none) {
        redraw_window(w);
        w->file->redraw = redraw_none;
    }
}

struct round_times {
    double end_of_file, pages_up, top_of_file, pages_down;
    long end_line, line_after_up, line_after_down;
};

round_times measure(window_info* w) {
    round_times t{};
    w->line = w->file->text_start;
    w->line_number = 1;
    w->cursor_row = w->top_row;

    auto start = clock_type::now();
    run(end_of_file, cmd::end_of_file, w);
    t.end_of_file = seconds_since(start);
    t.end_line = w->line_number;

    start = clock_type::now();
    for (int i = 0; i < pages; ++i) run(page_up, cmd::page_up, w);
    t.pages_up = seconds_since(start);
    t.line_after_up = w->line_number;

    start = clock_type::now();
    run(top_of_file, cmd::top_of_file, w);
    t.top_of_file = seconds_since(start);

    start = clock_type::now();
    for (int i = 0; i < pages; ++i) run(page_down, cmd::page_down, w);
    t.pages_down = seconds_since(start);
    t.line_after_down = w->line_number;
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const auto [dir, mb, rounds] = read_dir_size_rounds(argc, argv);
    std::string source = dir + "/jex_movement_bench.txt";
    make_text_file(source, mb << 20);

    plat::headless_backend backend;
    plat::set_backend(&backend);
    init_screen();
    allocate_pool();
    start_pool_text();
    if (load_at_text_end(source.c_str()) != 0) {
        std::fprintf(stderr, "load failed\n");
        return 1;
    }
    unlink(source.c_str());

    file_info* f = take_loaded_file(source);
    for (pool_pos p = f->text_start; (p = next_line(p)) != nullptr;) ++f->line_count;

    auto* w = new window_info{};
    w->file = f;
    w->top_row = 1;
    w->bottom_row = 22;
    w->page_lines = w->bottom_row - w->top_row - state.page_overlap + 1;
    w->visible = true;
    w->letter = 'a';
    state.window_list = state.current_window = w;
    f->window_count = state.window_count = 1;

    std::vector<round_times> all;
    for (int i = 0; i < rounds; ++i) all.push_back(measure(w));

    auto row = [&](const char* name, double round_times::*field, int count) {
        std::vector<double> v;
        for (const round_times& t : all) v.push_back(t.*field * 1e3);
        double med = median(v);
        std::printf("%-28s median %9.3f ms  best %9.3f ms", name, med, *std::min_element(v.begin(), v.end()));
        if (count > 1) std::printf("   %7.2f us per key", med * 1e3 / count);
        std::printf("\n");
    };
    const round_times& last = all.back();
    std::printf("text: %zu MB, %ld lines; window of %d rows, pages of %d lines; %d rounds\n", mb, f->line_count,
                w->bottom_row - w->top_row + 1, w->page_lines, rounds);
    row("end of file (Ctrl-PgDn)", &round_times::end_of_file, 1);
    row("1000 x page up (PgUp)", &round_times::pages_up, pages);
    row("top of file (Ctrl-PgUp)", &round_times::top_of_file, 1);
    row("1000 x page down (PgDn)", &round_times::pages_down, pages);
    std::printf("lines reached: end %ld, after the pages up %ld, after the pages down %ld\n", last.end_line,
                last.line_after_up, last.line_after_down);
    // The cursor keeps its top row: the end-of-file line lands 21 rows below it.
    bool right = last.end_line == f->line_count + 1 - 21 && last.line_after_up == last.end_line - 21L * pages &&
                 last.line_after_down == 1 + 21L * pages;
    if (!right) {
        std::fprintf(stderr, "the moves reached the wrong lines\n");
        return 1;
    }
    return 0;
}
