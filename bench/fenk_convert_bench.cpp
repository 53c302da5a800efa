// The listing conversion against `cat` and a plain awk program.
//
//   fenk_convert_bench [FENK [ENTRIES [RUNS]]]
//
// Generates a listing (1,000,000 entries by default) in a scratch directory,
// then runs `cat` copying it (and once more with the copy synced to disk),
// the fenk program converting it from a script
// (no terminal) and awk applying the same rules (same_rules.awk; mawk when
// installed, and the report names the awk), taking turns RUNS times; reports
// the median wall times, fenk's peak memory, and the ratios once it has
// checked that fenk and awk wrote identical files.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct run_result {
    double seconds = 0;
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

struct series {
    std::vector<double> times;
    long max_rss_kib = 0;
    int status = 0;
    void add(const run_result& r) {
        times.push_back(r.seconds);
        max_rss_kib = std::max(max_rss_kib, r.max_rss_kib);
        if (r.status != 0) status = r.status;
    }
    double median() const {
        std::vector<double> v = times;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    double best() const { return times.empty() ? 0 : *std::min_element(times.begin(), times.end()); }
};

// The awk to compare with: mawk when installed (the fastest common awk),
// else whatever "awk" is.
std::string choose_awk() {
    for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"}) {
        std::string path = std::string(dir) + "/mawk";
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return "awk";
}

// The first line `args` print (a program's version), or "".
std::string first_line_of(const std::string& command) {
    std::string line;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        if (std::fgets(buf, sizeof buf, p)) line = buf;
        pclose(p);
    }
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

// Whether the listing's data (up to a ^Z) ends without a line end.
bool ends_unended(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buf(1 << 20);
    char last = '\n';
    while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0) {
        auto n = static_cast<std::size_t>(in.gcount());
        auto* z = static_cast<char*>(std::memchr(buf.data(), 0x1A, n));
        if (z) {
            if (z != buf.data()) last = z[-1];
            break;
        }
        if (n > 0) last = buf[n - 1];
    }
    return last != '\n' && last != '\r';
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
                                : (fs::path(program_dir()) / "../bin/fenk").lexically_normal().string();
    long long entries = argc > 2 ? std::atoll(argv[2]) : 1'000'000;
    int runs = argc > 3 ? std::atoi(argv[3]) : 5;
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
    const std::string awk_path = choose_awk();
    std::string awk_version = first_line_of("'" + awk_path + "' -W version 2>/dev/null");
    if (awk_version.empty()) awk_version = first_line_of("'" + awk_path + "' --version 2>/dev/null");
    setenv("LC_ALL", "C", 1);
    const std::string unended = ends_unended(listing) ? "unended=1" : "unended=0";

    // The programs take turns, run after run, so that a change in the
    // machine's load falls on all of them alike.
    series cat, cat_sync, two_passes, conv, awk;
    for (int i = 0; i < runs; ++i) {
        cat.add(run({"cat", "LIST.TXT"}, dir + "/copy.txt", dir));
        // A copy that is on the disk when it ends, as fenk's list is.
        cat_sync.add(run({"sh", "-c", "cat LIST.TXT > synced.txt && sync synced.txt"}, dir + "/sync.log", dir));
        // No processing, only the file traffic of two passes through a work
        // file: what any two-pass conversion costs at least.
        two_passes.add(
            run({"sh", "-c", "cat LIST.TXT > work.tmp && cat work.tmp && rm work.tmp"}, dir + "/copy2.txt", dir));
        conv.add(run({fenk, "LIST.TXT"}, dir + "/fenk.log", dir));
        awk.add(run({awk_path, "-v", unended, "-f", awk_rules, "LIST.TXT"}, dir + "/awk.out", dir));
    }

    int failures = 0;
    if (cat.status != 0 || cat_sync.status != 0 || two_passes.status != 0 || conv.status != 0 || awk.status != 0) {
        std::printf("a program failed: cat %d, fenk %d, awk %d\n", cat.status, conv.status, awk.status);
        failures++;
    }
    std::printf("awk: %s (%s)\n", awk_path.c_str(), awk_version.empty() ? "version unknown" : awk_version.c_str());
    std::printf("median of %d interleaved runs (best in brackets)\n", runs);
    std::printf("cat   %8.3f s (%.3f)\n", cat.median(), cat.best());
    std::printf("cat + sync %8.3f s (%.3f)\n", cat_sync.median(), cat_sync.best());
    std::printf("cat through a work file, twice %8.3f s (%.3f) (%.2f x cat: the file traffic of two passes)\n",
                two_passes.median(), two_passes.best(), two_passes.median() / cat.median());
    std::printf("fenk  %8.3f s (%.3f)   peak memory %.1f MB\n", conv.median(), conv.best(),
                static_cast<double>(conv.max_rss_kib) / 1024);
    std::printf("awk   %8.3f s (%.3f)\n", awk.median(), awk.best());

    std::string fenk_out = dir + "/LIST.FNK";
    long long fenk_lines = fs::exists(fenk_out) ? count_lines(fenk_out) : -1;
    long long awk_lines = count_lines(dir + "/awk.out");
    bool same = fenk_lines >= 0 && same_contents(fenk_out, dir + "/awk.out");
    std::printf("lines written: fenk %lld, awk %lld; outputs identical: %s\n", fenk_lines, awk_lines,
                same ? "yes" : "NO");
    if (same) {
        std::printf("fenk / cat = %.2f (goal: at most 3)\n", conv.median() / cat.median());
        std::printf("fenk / (cat + sync) = %.2f (goal: at most 2)\n", conv.median() / cat_sync.median());
        std::printf("awk / fenk = %.2f (goal: at least 5)\n", awk.median() / conv.median());
    } else {
        std::printf("no ratios: the two did not write the same file\n");
        failures++;
    }
    std::printf("fenk peak memory under 16 MB: %s\n", conv.max_rss_kib < 16 * 1024 ? "yes" : "NO");

    std::error_code ec;
    fs::remove_all(dir, ec);
    return failures == 0 ? 0 : 1;
}
