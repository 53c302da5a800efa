// Timing jex's open as a user meets it. For files of 20 MB, 200 MB and 1 GB
// (CR LF text, page cache warm): the built jex and `vim -u NONE` in an 80x25
// pseudo-terminal that answers as xterm does, from the start of the program
// until its first screen shows the file (and until it has ended after its
// quit key), beside `wc -l` and `cat` reading the same file; runs
// interleaved, medians and their ratios. Then the whole program in-process on
// the headless backend on 200 MB, each step timed: open and show, go to the
// end, page up through 1000 pages, go to the top, quit.
// Usage: jex_open_bench [--jex PATH] [--size MB] [--runs N] [--no-vim] [directory]
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/pty_session.h"
#include "bench/timing_backend.h"
#include "editor/editor_state.h"

namespace {

struct step_times {
    double open = 0, to_end = 0, pages = 0, to_top = 0, quit = 0;
};

step_times in_process_steps(const std::string& file, int pages) {
    timing_backend keys;
    keys.keys("Ctrl-PgDn");
    for (int i = 0; i < pages; ++i) keys.keys("PgUp");
    keys.keys("Ctrl-PgUp F3");
    auto start = clock_type::now();
    int status = run_jex_on(file, keys);
    auto end = clock_type::now();
    if (status != 0 || keys.handed.size() != static_cast<std::size_t>(pages) + 3) {
        std::fprintf(stderr, "the in-process run did not go as scripted (status %d, %zu keys)\n", status,
                     keys.handed.size());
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

// Runs a program with its output thrown away: the time from its start until
// it has ended.
double run_to_end(const std::vector<std::string>& args) {
    int status = 0;
    double t = time_program(args, &status);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", args[0].c_str());
        std::exit(1);
    }
    return t;
}

struct open_quit_times {
    double shown = 0, ended = 0;
};

// From the start of the program until its first screen shows `marker`, and
// until it has ended after `quit_keys`.
open_quit_times open_and_quit(const std::vector<std::string>& args, const std::string& dir, const std::string& marker,
                              const std::string& quit_keys) {
    pty_session s(args, dir);
    if (!s.wait_for(marker)) {
        std::fprintf(stderr, "%s never showed \"%s\"\n", args[0].c_str(), marker.c_str());
        std::exit(1);
    }
    open_quit_times t;
    t.shown = seconds_between(s.started(), clock_type::now());
    s.send(quit_keys);
    if (!s.wait_end(60)) {
        std::fprintf(stderr, "%s did not end\n", args[0].c_str());
        std::exit(1);
    }
    t.ended = seconds_between(s.started(), s.ended_at());
    return t;
}

}  // namespace

// One size: wc -l, cat, jex and vim interleaved, run after run; medians.
void open_figures(const std::string& jex_path, const std::string& dir, std::size_t size_mb, int runs, bool vim) {
    const std::string name = "jex_open_bench.txt";
    const std::string file = dir + "/" + name;
    make_text_file(file, size_mb << 20);
    run_to_end({"cat", file});  // into the page cache
    std::vector<double> wc, cat, jex_shown, jex_ended, vim_shown;
    for (int r = 0; r < runs; ++r) {
        wc.push_back(run_to_end({"wc", "-l", file}));
        cat.push_back(run_to_end({"cat", file}));
        // jex's first screen ends with its status line; F3 quits.
        auto j = open_and_quit({jex_path, name}, dir, "mem=", "\x1bOR");
        jex_shown.push_back(j.shown);
        jex_ended.push_back(j.ended);
        // vim reports the size of the file it read on its first screen.
        if (vim) vim_shown.push_back(open_and_quit({"vim", "-u", "NONE", name}, dir, "bytes", ":q!\r").shown);
    }
    double j = median(jex_shown);
    std::printf("%6zu MB  wc -l %7.3f s  cat %7.3f s  jex %7.3f s (ended %7.3f s)", size_mb, median(wc), median(cat), j,
                median(jex_ended));
    if (vim) std::printf("  vim %7.3f s", median(vim_shown));
    std::printf("\n          jex / wc -l %5.2f  jex / cat %5.2f", j / median(wc), j / median(cat));
    if (vim) std::printf("  vim / jex %5.2f", median(vim_shown) / j);
    std::printf("\n");
    std::fflush(stdout);
    std::remove(file.c_str());
}

int main(int argc, char** argv) {
    std::string jex_path = built_jex_path();
    std::string dir = "/tmp";
    std::size_t size_mb = 0;  // all three sizes
    int runs = 5;
    bool run_vim = true;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jex" && i + 1 < argc)
            jex_path = argv[++i];
        else if (a == "--size" && i + 1 < argc)
            size_mb = std::strtoul(argv[++i], nullptr, 10);
        else if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--no-vim")
            run_vim = false;
        else
            dir = a;
    }
    if (runs < 1) runs = 1;
    const bool vim = run_vim && std::system("vim --version >/dev/null 2>&1") == 0;

    // 1. Open and first screen in an 80x25 pseudo-terminal that answers as
    //    xterm does, beside reading the file with wc -l and cat.
    std::printf("open and first screen, CR LF text, page cache warm, median of %d interleaved runs\n", runs);
    std::vector<std::size_t> sizes =
        size_mb ? std::vector<std::size_t>{size_mb} : std::vector<std::size_t>{20, 200, 1024};
    for (std::size_t mb : sizes) open_figures(jex_path, dir, mb, mb >= 1024 ? std::min(runs, 3) : runs, vim);
    std::printf("  (jex: %s)\n\n", jex_path.c_str());

    // 2. The steps, in-process, on 200 MB.
    const std::string name = "jex_open_bench.txt";
    const std::string file = dir + "/" + name;
    make_text_file(file, std::size_t{200} << 20);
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
    std::printf("jex in-process on 200 MB (headless screen), median of %d runs:\n", runs);
    std::printf("  open and show        %8.3f s\n", med(&step_times::open));
    std::printf("  go to the end        %8.3f s\n", med(&step_times::to_end));
    std::printf("  page up %d pages   %8.3f s (%.1f us a page)\n", pages, med(&step_times::pages),
                med(&step_times::pages) / pages * 1e6);
    std::printf("  go to the top        %8.3f s\n", med(&step_times::to_top));
    std::printf("  quit                 %8.3f s\n", med(&step_times::quit));
    std::remove(file.c_str());
    return 0;
}
