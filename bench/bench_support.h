// What the editor benchmarks share: their clock, the median of a series of
// times, and the text file they work on.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

using clock_type = std::chrono::steady_clock;

inline double seconds_between(clock_type::time_point a, clock_type::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

inline double seconds_since(clock_type::time_point start) { return seconds_between(start, clock_type::now()); }

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The arguments [directory] [size in MB] [rounds] of the benchmarks that
// take them: TMPDIR or /tmp, 200 MB and 5 rounds by default.
struct dir_size_rounds {
    std::string dir;
    std::size_t mb;
    int rounds;
};

inline dir_size_rounds read_dir_size_rounds(int argc, char** argv) {
    dir_size_rounds a;
    a.dir = argc > 1 ? argv[1] : (std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp");
    a.mb = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 200;
    a.rounds = argc > 3 ? std::atoi(argv[3]) : 5;
    if (a.rounds < 1) a.rounds = 1;
    return a;
}

// Lines of 0 to 109 characters of prose with CR LF ends, the same file for
// the same size on every run.
inline void make_text_file(const std::string& path, std::size_t bytes) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        std::exit(1);
    }
    static const char words[] = "lorem ipsum dolor sit amet consectetur adipiscing elit sed do eiusmod tempor ";
    std::string line;
    std::size_t written = 0;
    unsigned seed = 12345;
    while (written < bytes) {
        seed = seed * 1103515245u + 12345u;
        std::size_t n = (seed >> 16) % 110;
        line.assign(words, n < sizeof words - 1 ? n : sizeof words - 1);
        line += "\r\n";
        std::fwrite(line.data(), 1, line.size(), out);
        written += line.size();
    }
    std::fclose(out);
}

// Runs the program argv[0] names (looked up on PATH) with that argument
// vector, no shell between, its standard input from `in` (inherited when
// empty) and its standard output to `out`; the seconds it took. Its wait
// status goes to `status` where one is given.
inline double time_program(std::vector<const char*> argv, const std::string& in, const std::string& out,
                           int* status = nullptr) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!in.empty()) posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    argv.push_back(nullptr);
    auto start = clock_type::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int ended = 0;
    waitpid(pid, &ended, 0);
    double t = seconds_since(start);
    posix_spawn_file_actions_destroy(&actions);
    if (status) *status = ended;
    return t;
}

// time_program for an argument vector of strings, its output thrown away.
inline double time_program(const std::vector<std::string>& args, int* status = nullptr) {
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return time_program(argv, "", "/dev/null", status);
}
