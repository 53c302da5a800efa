// Timing jex on a large file. First the whole program in-process on the
// headless backend, each step timed: open and show a 200 MB file, go to its
// end, page up through 1000 pages, go to the top, quit. Then the open-and-
// quit of the built jex and of `vim -u NONE`, each in a pseudo-terminal of
// 80x25, from the start of the program until its first screen shows the file
// and until it has ended.
// Usage: jex_open_bench [--jex PATH] [--size MB] [--runs N] [directory]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/pty_run.h"
#include "bench/timing_backend.h"
#include "editor/editor_state.h"
#include "editor/jex_program.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"
#include "platform/pc/key_names.h"
#include "platform/terminal/program_exit.h"

namespace {


double seconds_between(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

struct step_times {
    double open = 0, to_end = 0, pages = 0, to_top = 0, quit = 0;
};

step_times in_process_steps(const std::string& file, int pages) {
    timing_backend keys;
    keys.keys("Ctrl-PgDn");
    for (int i = 0; i < pages; ++i) keys.keys("PgUp");
    keys.keys("Ctrl-PgUp F3");
    plat::set_backend(&keys);
    std::string name = file;
    char program[] = "jex";
    char* argv[] = {program, name.data(), nullptr};
    auto start = clock_type::now();
    int status = jex::jex_main(2, argv, jex::terminal_use::keep_backend);
    auto end = clock_type::now();
    plat::set_backend(nullptr);
    if (status != 0 || keys.handed.size() != static_cast<std::size_t>(pages) + 3) {
        std::fprintf(stderr, "the in-process run did not go as scripted (status %d, %zu keys)\n", status, keys.handed.size());
        std::exit(1);
    }
    const auto& h = keys.handed;
    step_times t;
    t.open = seconds_between(start, h[0]);
    t.to_end = seconds_between(h[0], h[1]);
    t.pages = seconds_between(h[1], h[1 + pages]);
    t.to_top = seconds_between(h[1 + pages], h[2 + pages]);
    t.quit = seconds_between(h[2 + pages], end);
    return t;
}

struct open_quit_times {
    double shown = 0, ended = 0;
};

open_quit_times open_and_quit(const std::vector<std::string>& args, const std::string& dir, const std::string& marker,
                              const std::string& quit_keys) {
    auto start = clock_type::now();
    pty_child c = start_in_pty(args, dir);
    std::string seen;
    read_until_or_stop(c, args[0], marker, seen);
    open_quit_times t;
    t.shown = seconds_between(start, clock_type::now());
    if (write(c.master, quit_keys.data(), quit_keys.size()) < 0) std::perror("write");
    wait_for_end(c);
    t.ended = seconds_between(start, clock_type::now());
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    std::string jex_path = default_jex_path();
    std::string dir = "/tmp";
    std::size_t size_mb = 200;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jex" && i + 1 < argc) jex_path = argv[++i];
        else if (a == "--size" && i + 1 < argc) size_mb = std::strtoul(argv[++i], nullptr, 10);
        else if (a == "--runs" && i + 1 < argc) runs = std::atoi(argv[++i]);
        else dir = a;
    }
    if (runs < 1) runs = 1;
    const std::string name = "jex_open_bench.txt";
    const std::string file = dir + "/" + name;
    make_text_file(file, size_mb << 20);
    std::printf("file: %s, %zu MB, CR LF lines\n\n", file.c_str(), size_mb);

    // 1. The steps, in-process.
    if (chdir(dir.c_str()) != 0) {
        std::perror(dir.c_str());
        return 1;
    }
    const int pages = 1000;
    std::vector<step_times> steps;
    for (int r = 0; r < runs; ++r) {
        jex::reset_editor_state();
        steps.push_back(in_process_steps(name, pages));
    }
    auto med = [&](double step_times::*m) {
        std::vector<double> v;
        for (const auto& s : steps) v.push_back(s.*m);
        return median(v);
    };
    std::printf("jex in-process (headless screen), median of %d runs:\n", runs);
    std::printf("  open and show        %8.3f s\n", med(&step_times::open));
    std::printf("  go to the end        %8.3f s\n", med(&step_times::to_end));
    std::printf("  page up %d pages   %8.3f s (%.1f us a page)\n", pages, med(&step_times::pages),
                med(&step_times::pages) / pages * 1e6);
    std::printf("  go to the top        %8.3f s\n", med(&step_times::to_top));
    std::printf("  quit                 %8.3f s\n\n", med(&step_times::quit));

    // 2. Open and quit as programs in a terminal.
    std::vector<double> jex_shown, jex_ended, vim_shown, vim_ended;
    for (int r = 0; r < runs; ++r) {
        // jex's first screen ends with its status line; F3 quits.
        auto j = open_and_quit({jex_path, name}, dir, "mem=", "\x1bOR");
        jex_shown.push_back(j.shown);
        jex_ended.push_back(j.ended);
        // vim reports the size of the file it read on its first screen.
        auto v = open_and_quit({"vim", "-u", "NONE", name}, dir, "bytes", ":q!\r");
        vim_shown.push_back(v.shown);
        vim_ended.push_back(v.ended);
    }
    std::printf("in an 80x25 pseudo-terminal, median of %d runs:\n", runs);
    std::printf("                       shown      ended\n");
    std::printf("  jex                %7.3f s  %7.3f s\n", median(jex_shown), median(jex_ended));
    std::printf("  vim -u NONE        %7.3f s  %7.3f s\n", median(vim_shown), median(vim_ended));
    std::printf("  vim / jex          %7.1fx   %7.1fx\n", median(vim_shown) / median(jex_shown),
                median(vim_ended) / median(jex_ended));
    std::printf("  (jex: %s)\n", jex_path.c_str());
    std::remove(file.c_str());
    return 0;
}
