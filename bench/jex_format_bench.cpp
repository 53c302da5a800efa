// Timing of word wrap, paragraph formatting and block case change on large
// files, through the real commands on the headless backend:
// - typing 20,000 characters of prose with word wrap on at the end of a 2 and
//   a 20 MB file (the wrap breaks and pulls lines as it goes);
// - format paragraph (Alt-F7) of a 100-line paragraph of ragged lines at the
//   top of a 2, 20 and 200 MB file, beside the time one move of the text
//   behind the paragraph takes (every line break or join that changes the
//   paragraph's size moves all of it);
// - upper case of a 200 MB stream block, beside `tr a-z A-Z` on the same bytes.
// Usage: jex_format_bench [directory for the temporary file]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/blocks/block_resolution.h"
#include "editor/blocks/case_change.h"
#include "editor/command_numbers.h"
#include "editor/command_table.h"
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

constexpr std::size_t mb = std::size_t{1} << 20;

void run_keys() {
    try {
        run_editor();
    } catch (const plat::script_used_up&) {}
}

// Lines of 20 to 79 characters of words, some indented, some sentences
// ended, up to about `bytes` bytes.
std::string ragged_lines(std::size_t bytes, unsigned seed, std::size_t max_extra = 60) {
    static const char words[] = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
    std::string s;
    while (s.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        std::size_t n = 20 + (seed >> 16) % max_extra;
        if ((seed >> 8) % 5 == 0) s += "   ";
        s.append(words, n);
        while (s.back() == ' ') s.pop_back();
        if ((seed >> 4) % 3 == 0) s += '.';
        s += '\n';
    }
    return s;
}

// A fresh pool holding `image` as one file, one window on it with the
// cursor on line `line`.
window_info* open_image(const std::string& image, long line) {
    start_bench_editor(image.size() + 64 * mb);
    file_info* f = new_bench_file();
    std::memcpy(state.text_end, image.data(), image.size());
    f->line_count = static_cast<long>(std::count(image.begin(), image.end(), '\n'));
    state.text_end[image.size()] = eof_mark;
    state.text_end += image.size() + 1;
    window_info* w = show_only_file(f);
    w->line = line <= f->line_count ? lines_forward(f->text_start, line - 1) : f->file_end - 1;
    w->line_number = line;
    redraw_screen(w);
    return w;
}

double move_seconds(pool_pos at) {
    auto start = clock_type::now();
    move_text(at + 1, at, state.text_end - at);
    move_text(at, at + 1, state.text_end - at);
    return seconds_since(start) / 2;
}

void typing(std::size_t size_mb) {
    plat::headless_backend keys;
    plat::set_backend(&keys);
    std::string image = ragged_lines(size_mb * mb, 777) + "\n";  // ends with an empty line
    const long last = static_cast<long>(std::count(image.begin(), image.end(), '\n'));
    window_info* w = open_image(image, last);
    image.clear();
    image.shrink_to_fit();
    modes.word_wrap = true;
    const std::string prose = "The quick brown fox jumps over the lazy dog. Pack my box with five dozen jugs. ";
    const long lines_before = w->file->line_count;
    double total = 0, worst = 0;
    int typed = 0;
    for (int batch = 0; batch < 200; ++batch) {
        std::string text;
        while (text.size() < 100)
            text += prose[static_cast<std::size_t>(typed + static_cast<int>(text.size())) % prose.size()];
        keys.type(text);
        auto start = clock_type::now();
        run_keys();
        double t = seconds_since(start);
        total += t;
        worst = std::max(worst, t / 100);
        typed += 100;
    }
    std::printf("typing  %4zu MB  %6.2f us per character (slowest batch %6.2f us), %ld lines wrapped\n", size_mb,
                total / typed * 1e6, worst * 1e6, w->file->line_count - lines_before);
    reset_editor_state();
    plat::set_backend(nullptr);
}

void formatting(std::size_t size_mb) {
    plat::headless_backend keys;
    plat::set_backend(&keys);
    std::string paragraph = ragged_lines(1, 4242);
    for (int i = 1; i < 100; ++i) paragraph += ragged_lines(1, 4242 + static_cast<unsigned>(i) * 7919, 90);
    std::string image = paragraph + "\n" + ragged_lines(size_mb * mb, 99);
    std::vector<double> times, moves;
    long lines_after = 0;
    for (int round = 0; round < 3; ++round) {
        window_info* w = open_image(image, 50);
        moves.push_back(move_seconds(w->line));
        keys.keys("Alt-F7");
        auto start = clock_type::now();
        run_keys();
        times.push_back(seconds_since(start));
        pool_pos p = w->file->text_start;
        for (lines_after = 0; *p != '\n'; ++lines_after) p = next_line(p);
    }
    const double t = median(times), m = median(moves);
    std::printf(
        "format  %4zu MB  %8.2f ms per paragraph (100 lines -> %ld), one move of the text behind %7.3f ms"
        " (%.1f moves' worth)\n",
        size_mb, t * 1e3, lines_after, m * 1e3, t / m);
    reset_editor_state();
    plat::set_backend(nullptr);
}

void case_change(const std::string& dir) {
    plat::headless_backend keys;
    plat::set_backend(&keys);
    std::string image = ragged_lines(200 * mb, 31337);
    const std::string in_path = dir + "/jex_format_bench.txt", out_path = dir + "/jex_format_bench.upper";
    if (std::FILE* out = std::fopen(in_path.c_str(), "wb")) {
        std::fwrite(image.data(), 1, image.size(), out);
        std::fclose(out);
    } else {
        std::perror(in_path.c_str());
        std::exit(1);
    }
    std::vector<double> tr_times, command_times, resolve_times;
    window_info* w = nullptr;
    for (int round = 0; round < 3; ++round) {
        tr_times.push_back(time_program({"tr", "a-z", "A-Z"}, in_path, out_path));
        w = open_image(image, 1);
        file_info* f = w->file;
        state.command = cmd::mark_stream_block;
        command_table[cmd::mark_stream_block](w);
        w->line = lines_forward(f->text_start, f->line_count - 1);
        w->line_number = f->line_count;
        w->text_col = 200;
        command_table[cmd::mark_stream_block](w);
        auto start = clock_type::now();
        resolve_block();
        resolve_times.push_back(seconds_since(start));
        state.command = cmd::block_upper_case;
        start = clock_type::now();
        command_table[cmd::block_upper_case](w);
        command_times.push_back(seconds_since(start));
    }
    // The pool holds what tr wrote.
    std::string upper(image.size(), '\0');
    if (std::FILE* in = std::fopen(out_path.c_str(), "rb")) {
        if (std::fread(upper.data(), 1, upper.size(), in) != upper.size()) upper.clear();
        std::fclose(in);
    }
    if (upper.empty() || std::memcmp(upper.data(), w->file->text_start, upper.size()) != 0) {
        std::fprintf(stderr, "the block is not what tr made of it\n");
        std::exit(1);
    }
    std::remove(in_path.c_str());
    std::remove(out_path.c_str());
    const double tr = median(tr_times), command = median(command_times), resolve = median(resolve_times);
    std::printf(
        "case    200 MB  upper case %7.1f ms (of which finding the block's ends %6.1f ms), tr a-z A-Z %7.1f ms:"
        " %.2fx\n",
        command * 1e3, resolve * 1e3, tr * 1e3, command / tr);
    reset_editor_state();
    plat::set_backend(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : "/tmp";
    for (std::size_t size : {2, 20}) typing(size);
    for (std::size_t size : {2, 20, 200}) formatting(size);
    case_change(dir);
    std::printf(
        "goals: typing independent of the file's size; format growing only with the moves the joins and\n"
        "breaks make; upper case within 3x of tr\n");
    return 0;
}
