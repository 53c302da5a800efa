// Timing of typing and Enter in the middle of a large file, through the real
// main loop on the headless backend: 10,000 typed characters (50 on each of
// 200 lines, the line stored when the cursor moves down) and 1,000 Enters,
// with indent mode off and on; for files of 5, 20 and 80 MB.
// Usage: jex_typing_bench [size in MB ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/screen/console.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"

namespace {

using namespace jex;

double micros_since(clock_type::time_point start) {
    return std::chrono::duration<double, std::micro>(clock_type::now() - start).count();
}

// Runs the main loop until the key script is used up.
void run_keys() {
    try {
        run_editor();
    } catch (const plat::script_used_up&) {}
}

// A file of about `bytes` bytes of text lines (some indented) in a fresh pool,
// and one window on it with the cursor on the middle line.
window_info* open_text(std::size_t bytes) {
    start_bench_editor(bytes + (std::size_t{64} << 20));

    static const char words[] = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
    file_info* f = new_bench_file();
    char* p = state.text_end;
    unsigned seed = 12345;
    while (static_cast<std::size_t>(p - f->text_start) < bytes) {
        seed = seed * 1103515245u + 12345u;
        std::size_t n = 20 + (seed >> 16) % 60;
        if ((seed >> 8) % 4 == 0) {
            std::memset(p, ' ', 4);
            p += 4;
        }
        std::memcpy(p, words, n);
        p += n;
        *p++ = line_end;
        ++f->line_count;
    }
    *p++ = eof_mark;
    state.text_end = p;
    window_info* w = show_only_file(f);
    // The middle line, then down to the next line that is not indented.
    w->line = f->text_start;
    w->line_number = 1;
    while (w->line_number < f->line_count / 2 || *w->line == ' ') {
        w->line = next_line(w->line);
        ++w->line_number;
    }
    redraw_screen(w);
    return w;
}

struct figures {
    double char_us = 0;       // mean cost of a typed character that stays on its line
    double char_max_us = 0;   // the slowest batch of 50, per character
    double down_us = 0;       // mean cost of the Down (and Home) that stores a typed line
    double enter_us = 0;      // mean Enter
    double enter_max_us = 0;  // slowest Enter
};

figures measure(std::size_t bytes, int indent) {
    figures r;
    plat::headless_backend keys;
    plat::set_backend(&keys);

    window_info* w = open_text(bytes);
    modes.indent_mode = indent;
    const std::string fifty(50, 'x');
    double typing = 0, down = 0;
    for (int line = 0; line < 200; ++line) {
        keys.type(fifty);
        auto start = clock_type::now();
        run_keys();
        double t = micros_since(start);
        typing += t;
        r.char_max_us = std::max(r.char_max_us, t / 50);
        keys.keys("Down Home");
        start = clock_type::now();
        run_keys();
        down += micros_since(start);
    }
    r.char_us = typing / 10000;
    long typed = 0;
    for (const char* q = state.pool_start; q < state.text_end; ++q) typed += *q == 'x';
    if (typed != 10000) {
        std::fprintf(stderr, "%ld characters reached the text, not 10000\n", typed);
        std::exit(1);
    }
    r.down_us = down / 200;
    if (state.window_list != w) std::exit(1);

    // Enter inside the text of an indented line, 1,000 times: with indent
    // mode on, the new line keeps four blanks (a second move of the text
    // behind). The cursor goes on to the next such line as lines run short.
    double enters = 0;
    for (int i = 0; i < 1000; ++i) {
        while (*w->line != ' ' || line_length(w->line) < 8) {
            w->line = next_line(w->line);
            ++w->line_number;
            w->file->redraw = redraw_current;
        }
        w->text_col = w->screen_col = 5;
        keys.keys("Enter");
        auto start = clock_type::now();
        run_keys();
        double t = micros_since(start);
        enters += t;
        r.enter_max_us = std::max(r.enter_max_us, t);
    }
    r.enter_us = enters / 1000;

    reset_editor_state();
    plat::set_backend(nullptr);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(static_cast<std::size_t>(std::atol(argv[i])));
    if (sizes.empty()) sizes = {5, 20, 80};

    std::printf("%-6s %-7s %12s %12s %12s %12s %12s\n", "MB", "indent", "char us", "char max", "Down us", "Enter us",
                "Enter max");
    for (std::size_t mb : sizes) {
        for (int indent : {0, 1}) {
            figures r = measure(mb << 20, indent);
            std::printf("%-6zu %-7s %12.2f %12.2f %12.1f %12.1f %12.1f\n", mb, indent ? "on" : "off", r.char_us,
                        r.char_max_us, r.down_us, r.enter_us, r.enter_max_us);
        }
    }
    std::printf("goals: a character that stays on its line < 20 us; an Enter < 5000 us\n");
    return 0;
}
