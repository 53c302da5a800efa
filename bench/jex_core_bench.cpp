// Timing of the editor core on a large file: load a 200 MB text file into the
// pool, walk all its lines, store an edited line at the top of the pool, save
// it in both line-end conventions; each compared with copying the file by cat.
// Usage: jex_core_bench [directory for the files] [size in MB]
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/editor_state.h"
#include "editor/io/text_reading.h"
#include "editor/io/text_writing.h"
#include "editor/screen/console.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"

namespace {

using namespace jex;

long status_kb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    return -1;
}

// Runs "cat from > to" directly (no shell) and returns the seconds it took.
double time_cat(const std::string& from, const std::string& to) { return time_program({"cat", from.c_str()}, "", to); }

bool same_file(const std::string& a, const std::string& b) {
    std::ifstream x(a, std::ios::binary), y(b, std::ios::binary);
    std::string bx(1 << 20, '\0'), by(1 << 20, '\0');
    for (;;) {
        x.read(bx.data(), static_cast<std::streamsize>(bx.size()));
        y.read(by.data(), static_cast<std::streamsize>(by.size()));
        if (x.gcount() != y.gcount()) return false;
        if (std::memcmp(bx.data(), by.data(), static_cast<std::size_t>(x.gcount())) != 0) return false;
        if (x.gcount() == 0) return true;
    }
}

struct round_times {
    double cat, cat_flushed, load, load_lf, walk, store, save_crlf, save_lf;
    long lines;
    pool_count text_bytes;
    long rss_before, rss_loaded;
};

// One round: cat, then load, walk, store and save with the pool taken anew.
round_times measure(const std::string& source, const std::string& dir) {
    const std::string cat_copy = dir + "/jex_bench_cat_copy.txt";
    const std::string saved = dir + "/jex_bench_saved.txt";
    const std::string saved_lf = dir + "/jex_bench_saved_lf.txt";
    round_times t{};
    sync();
    t.cat = time_cat(source, cat_copy);
    sync();
    {
        // The same copy made durable, as a save is: cat, then fsync.
        auto start = clock_type::now();
        time_cat(source, cat_copy);
        int fd = ::open(cat_copy.c_str(), O_WRONLY);
        fsync(fd);
        close(fd);
        t.cat_flushed = seconds_since(start);
    }

    reset_editor_state();
    init_screen();
    allocate_pool();
    start_pool_text();
    t.rss_before = status_kb("VmRSS:");

    auto start = clock_type::now();
    int result = load_at_text_end(source.c_str());
    t.load = seconds_since(start);
    if (result != 0) {
        std::fprintf(stderr, "load failed: %d\n", result);
        std::exit(1);
    }
    file_info* f = take_loaded_file(source);
    t.rss_loaded = status_kb("VmRSS:");
    t.text_bytes = state.text_end - state.pool_start;

    start = clock_type::now();
    long lines = 0;
    for (pool_pos p = f->text_start; (p = next_line(p)) != nullptr;) ++lines;
    t.walk = seconds_since(start);
    f->line_count = t.lines = lines;

    auto* w = new window_info{};
    w->file = f;
    w->line = f->text_start;
    w->line_number = 1;
    w->top_row = 1;
    w->bottom_row = 22;
    w->cursor_row = 1;
    state.window_list = state.current_window = w;
    load_line_buffer(w->line, w->bottom_row);
    pool_count length = line_length(state.line_buffer);
    std::memcpy(state.line_buffer + length, " (edited)\n\x1A", 11);
    start = clock_type::now();
    store_line_buffer(w->line, w, 1);
    t.store = seconds_since(start);

    // Put the line back as it was, so that the saved file equals the source.
    load_line_buffer(w->line, w->bottom_row);
    state.line_buffer[length] = '\n';
    state.line_buffer[length + 1] = eof_mark;
    store_line_buffer(w->line, w, 0);

    modes.line_ending = line_ending_crlf;
    sync();  // each save starts with nothing else waiting to reach the disk
    start = clock_type::now();
    result = write_file_text(saved.c_str(), f->text_start, f->file_end - 1, 0);
    t.save_crlf = seconds_since(start);
    if (result != 0 || !same_file(saved, source)) {
        std::fprintf(stderr, "saved text differs from the source\n");
        std::exit(1);
    }
    modes.line_ending = line_ending_lf;
    sync();
    start = clock_type::now();
    result = write_file_text(saved_lf.c_str(), f->text_start, f->file_end - 1, 0);
    t.save_lf = seconds_since(start);
    if (result != 0) std::exit(1);

    // The same text from a file with LF line ends: no conversion needed.
    reset_editor_state();
    allocate_pool();
    start_pool_text();
    start = clock_type::now();
    result = load_at_text_end(saved_lf.c_str());
    t.load_lf = seconds_since(start);
    if (result != 0) std::exit(1);

    for (const std::string& p : {cat_copy, saved, saved_lf}) unlink(p.c_str());
    sync();
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const auto [dir, mb, rounds] = read_dir_size_rounds(argc, argv);
    std::string source = dir + "/jex_bench_source.txt";

    make_text_file(source, mb << 20);
    sync();
    time_cat(source, dir + "/jex_bench_cat_copy.txt");  // warms the page cache

    plat::headless_backend backend;
    plat::set_backend(&backend);
    std::vector<round_times> all;
    for (int i = 0; i < rounds; ++i) all.push_back(measure(source, dir));

    auto column = [&](double round_times::*field) {
        std::vector<double> v;
        for (const round_times& t : all) v.push_back(t.*field * 1e3);
        return v;
    };
    auto row = [&](const char* name, double round_times::*field, bool vs_cat) {
        std::vector<double> v = column(field);
        double med = median(v);
        double best = *std::min_element(v.begin(), v.end());
        std::printf("%-22s median %7.1f ms  best %7.1f ms", name, med, best);
        if (vs_cat)
            std::printf("   %.2f x cat, %.2f x cat+fsync", med / median(column(&round_times::cat)),
                        med / median(column(&round_times::cat_flushed)));
        std::printf("\n");
    };
    const round_times& last = all.back();
    std::printf("text file: %zu MB, %ld lines with CR LF; %d rounds\n", mb, last.lines, rounds);
    row("cat copy", &round_times::cat, false);
    row("cat copy, then fsync", &round_times::cat_flushed, false);
    row("load into the pool", &round_times::load, true);
    row("load, LF file", &round_times::load_lf, true);
    row("walk all lines", &round_times::walk, false);
    row("store line at the top", &round_times::store, false);
    row("save, CR LF", &round_times::save_crlf, true);
    row("save, LF", &round_times::save_lf, true);
    std::printf("pool reserved          %8.0f MB\n",
                static_cast<double>(state.pool_end - state.pool_start) / (1 << 20));
    std::printf("text in the pool       %8.1f MB\n", static_cast<double>(last.text_bytes) / (1 << 20));
    std::printf("resident before load   %8.1f MB\n", last.rss_before / 1024.0);
    std::printf("resident after load    %8.1f MB  (+%.1f MB)\n", last.rss_loaded / 1024.0,
                (last.rss_loaded - last.rss_before) / 1024.0);

    reset_editor_state();
    plat::set_backend(nullptr);
    unlink(source.c_str());
    return 0;
}
