// The listing conversion against `cat` and a plain awk program.
//
//   fenk_convert_bench [FENK [ENTRIES [RUNS]]]
//
// Generates a listing (1,000,000 entries by default) in a scratch directory,
// then times `cat` copying it, the fenk program converting it from a script
// (no terminal) and awk applying the same rules, each run RUNS times (best
// time counts). Reports the wall times, the ratios and fenk's peak memory,
// and checks that fenk and awk wrote the same number of lines.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct run_result {
    double seconds = 0;  // the best run
    double median = 0;   // the middle run, to show the spread
    long max_rss_kib = 0;
    int status = -1;
};

// Runs argv with standard input from /dev/null and standard output into
// `out_path`, in `dir`; waits and measures it.
run_result run(const std::vector<std::string>& args, const std::string& out_path, const std::string& dir) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    run_result r;
    fs::path before = fs::current_path();
    fs::current_path(dir);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    fs::current_path(before);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return r;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.max_rss_kib = usage.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

run_result best_of(int runs, const std::vector<std::string>& args, const std::string& out_path,
                   const std::string& dir) {
    run_result best;
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        run_result r = run(args, out_path, dir);
        if (r.status != 0) return r;
        times.push_back(r.seconds);
        best.max_rss_kib = std::max(best.max_rss_kib, r.max_rss_kib);
        best.status = 0;
    }
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        best.seconds = times.front();
        best.median = times[times.size() / 2];
    }
    return best;
}

// Lines of a file whose lines are separated by CR LF (none after the last).
long long count_lines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buf(1 << 20);
    long long breaks = 0;
    bool any = false;
    char prev = 0;
    while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
        auto n = static_cast<std::size_t>(in.gcount());
        any = any || n > 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (buf[i] == '\n' && prev == '\r') ++breaks;
            prev = buf[i];
        }
    }
    return any ? breaks + 1 : 0;
}

bool same_contents(const std::string& a, const std::string& b) {
    if (fs::file_size(a) != fs::file_size(b)) return false;
    std::ifstream fa(a, std::ios::binary), fb(b, std::ios::binary);
    std::vector<char> x(1 << 20), y(1 << 20);
    while (fa.read(x.data(), static_cast<std::streamsize>(x.size())) || fa.gcount() > 0) {
        fb.read(y.data(), fa.gcount());
        if (!std::equal(x.begin(), x.begin() + fa.gcount(), y.begin())) return false;
    }
    return true;
}

std::string program_dir() { return fs::read_symlink("/proc/self/exe").parent_path().string(); }

}  // namespace

int main(int argc, char** argv) {
    std::string fenk = argc > 1 ? fs::absolute(argv[1]).string()
                                : (fs::path(program_dir()) / "../formatter/fenk").lexically_normal().string();
    long long entries = argc > 2 ? std::atoll(argv[2]) : 1'000'000;
    int runs = argc > 3 ? std::atoi(argv[3]) : 3;
    std::string generator = program_dir() + "/listing_generator";
    std::string awk_rules = (fs::path(__FILE__).parent_path() / "same_rules.awk").string();
    if (!fs::exists(fenk) || !fs::exists(generator) || !fs::exists(awk_rules)) {
        std::fprintf(stderr, "missing: %s, %s or %s\n", fenk.c_str(), generator.c_str(), awk_rules.c_str());
        return 2;
    }

    char pattern[] = "/tmp/fenk-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 2;
    std::string dir = pattern;
    std::string listing = dir + "/LIST.TXT";
    if (run({generator, std::to_string(entries), listing}, dir + "/gen.log", dir).status != 0) {
        std::fprintf(stderr, "the listing could not be generated\n");
        return 2;
    }
    std::printf("listing: %lld entries, %.1f MB\n", entries, static_cast<double>(fs::file_size(listing)) / 1e6);

    run({"cat", "LIST.TXT"}, dir + "/warm.txt", dir);  // into the page cache
    run_result cat = best_of(runs, {"cat", "LIST.TXT"}, dir + "/copy.txt", dir);
    // No processing, only the file traffic of two passes through a work file:
    // what any two-pass conversion costs at least.
    run_result two_passes = best_of(runs, {"sh", "-c", "cat LIST.TXT > work.tmp && cat work.tmp && rm work.tmp"},
                               dir + "/copy2.txt", dir);
    run_result conv = best_of(runs, {fenk, "LIST.TXT"}, dir + "/fenk.log", dir);
    setenv("LC_ALL", "C", 1);
    run_result awk = best_of(runs, {"awk", "-f", awk_rules, "LIST.TXT"}, dir + "/awk.out", dir);

    int failures = 0;
    if (cat.status != 0 || two_passes.status != 0 || conv.status != 0 || awk.status != 0) {
        std::printf("a program failed: cat %d, fenk %d, awk %d\n", cat.status, conv.status, awk.status);
        failures++;
    }
    std::printf("best of %d runs (median in brackets)\n", runs);
    std::printf("cat   %8.3f s (%.3f)\n", cat.seconds, cat.median);
    std::printf("cat through a work file, twice %8.3f s (%.3f) (%.2f x cat: the file traffic of two passes)\n",
                two_passes.seconds, two_passes.median, two_passes.seconds / cat.seconds);
    std::printf("fenk  %8.3f s (%.3f)   peak memory %.1f MB\n", conv.seconds, conv.median,
                static_cast<double>(conv.max_rss_kib) / 1024);
    std::printf("awk   %8.3f s (%.3f)\n", awk.seconds, awk.median);
    std::printf("fenk / cat = %.2f (goal: at most 3)\n", conv.seconds / cat.seconds);
    std::printf("awk / fenk = %.2f (goal: at least 5)\n", awk.seconds / conv.seconds);
    std::printf("fenk peak memory under 16 MB: %s\n", conv.max_rss_kib < 16 * 1024 ? "yes" : "NO");

    std::string fenk_out = dir + "/LIST.FNK";
    long long fenk_lines = fs::exists(fenk_out) ? count_lines(fenk_out) : -1;
    long long awk_lines = count_lines(dir + "/awk.out");
    std::printf("lines written: fenk %lld, awk %lld%s\n", fenk_lines, awk_lines,
                fenk_lines == awk_lines ? "" : "  MISMATCH");
    if (fenk_lines != awk_lines) failures++;
    if (fenk_lines == awk_lines)
        std::printf("outputs identical: %s\n", same_contents(fenk_out, dir + "/awk.out") ? "yes" : "no");

    std::error_code ec;
    fs::remove_all(dir, ec);
    return failures == 0 ? 0 : 1;
}
