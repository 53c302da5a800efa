// Keys as a user meets them: the built jex in an 80x25 pseudo-terminal that
// answers as xterm does (key decoding, drawing and terminal output
// included), on CR LF text files of 20 MB and 200 MB (page cache warm).
// For typed characters (60, then as many Backspaces), PgDn and Enter (in
// the middle of the file): one key at a time, each timed from its write
// until the end of the frame it brought (round trip, median), and a burst
// written at once, timed until the last frame; with the bytes of terminal
// output per key. Then F2 (save, with fsync) beside `cp` + `sync` of the file.
// Usage: jex_keys_bench [--jex PATH] [--size MB] [directory]
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/pty_session.h"

namespace {

const std::string frame_end = "\x1b[?2026l";
const std::string key_pgdn = "\x1b[6~";
const std::string key_f2 = "\x1bOQ";

pty_session* current = nullptr;

[[noreturn]] void give_up(const char* what) {
    std::fprintf(stderr, "jex did not answer: %s\n", what);
    if (current && current->ended())
        std::fprintf(stderr, "jex ended (wait status 0x%x)\n", static_cast<unsigned>(current->status()));
    std::exit(1);
}

// Sends one key and waits for the frame it brings; the seconds it took.
double round_trip(pty_session& s, const std::string& key) {
    auto start = clock_type::now();
    s.send(key);
    if (!s.wait_for(frame_end, 30)) give_up("no frame after a key");
    return seconds_since(start);
}

struct key_figures {
    double one = 0;          // median round trip
    double one_bytes = 0;    // output bytes per key, one at a time
    double burst = 0;        // the burst, until its last frame
    double burst_bytes = 0;  // output bytes per key of the burst
    int burst_keys = 0;
};

// Runs `keys` one at a time, then `burst` written at once.
key_figures measure(pty_session& s, const std::vector<std::string>& keys, const std::string& burst, int burst_keys) {
    key_figures f;
    if (!s.wait_until_quiet()) give_up("still busy");
    std::vector<double> times;
    std::size_t before = s.output_bytes();
    for (const auto& k : keys) times.push_back(round_trip(s, k));
    f.one = median(times);
    f.one_bytes = static_cast<double>(s.output_bytes() - before) / static_cast<double>(keys.size());
    if (!s.wait_until_quiet()) give_up("still busy");
    before = s.output_bytes();
    auto start = clock_type::now();
    s.send(burst);
    if (!s.wait_until_quiet(0.3)) give_up("the burst never ended");
    f.burst = seconds_between(start, s.last_output());
    f.burst_keys = burst_keys;
    f.burst_bytes = static_cast<double>(s.output_bytes() - before) / burst_keys;
    return f;
}

void print(const char* what, const key_figures& f) {
    std::printf(
        "  %-18s one at a time %8.3f ms, %7.0f bytes a key;  %6d at once %8.3f s (%7.1f us a key), %7.1f bytes a key\n",
        what, f.one * 1e3, f.one_bytes, f.burst_keys, f.burst, f.burst / f.burst_keys * 1e6, f.burst_bytes);
    std::fflush(stdout);
}

long count_lines(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return 0;
    long lines = 0;
    char buf[1 << 16];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        for (std::size_t i = 0; i < n; ++i) lines += buf[i] == '\n';
    std::fclose(in);
    return lines;
}

void size_figures(const std::string& jex, const std::string& dir, std::size_t mb) {
    const std::string name = "jex_keys_bench.txt";
    const std::string file = dir + "/" + name;
    make_text_file(file, mb << 20);
    const long lines = count_lines(file);
    std::printf("%zu MB, %ld lines\n", mb, lines);
    std::fflush(stdout);
    {
        pty_session s({jex, name}, dir);
        current = &s;
        if (!s.wait_for("mem=")) give_up("no first screen");

        // Typed characters on the first line: 60 typed, then taken back with
        // Backspace, so the line stays short.
        std::vector<std::string> typed;
        std::string typed_burst;
        for (int i = 0; i < 240; ++i) typed.push_back(i % 120 < 60 ? "x" : "\x7f");
        for (int i = 0; i < 6000; ++i) typed_burst += i % 120 < 60 ? "y" : "\x7f";
        typed_burst += "z";  // the burst leaves a change to show
        print("typed, Backspace", measure(s, typed, typed_burst, 6001));

        // PgDn: 200 one at a time, then at once as many as reach the middle.
        const int page_lines = 22;
        int to_middle = static_cast<int>(lines / 2 / page_lines) - 200;
        std::string pgdn_burst;
        for (int i = 0; i < to_middle; ++i) pgdn_burst += key_pgdn;
        print("PgDn", measure(s, std::vector<std::string>(200, key_pgdn), pgdn_burst, to_middle));

        // Enter in the middle of the file.
        print("Enter", measure(s, std::vector<std::string>(50, "\r"), std::string(50, '\r'), 50));

        // Save: F2 until the frame that shows the file saved, and quiet.
        if (!s.wait_until_quiet()) give_up("still busy");
        auto start = clock_type::now();
        s.send(key_f2);
        // The save itself is silent: its end is the frame that shows it done.
        if (!s.wait_for(frame_end, 120) || !s.wait_until_quiet(1.0)) give_up("the save never ended");
        double save = seconds_between(start, s.last_output());
        // cp and sync run with argument vectors: no shell reads the path.
        std::string copy = file + ".copy";
        int cp_status = 0, sync_status = 0;
        double cp_sync = time_program({"cp", file, copy}, &cp_status);
        if (cp_status == 0) cp_sync += time_program({"sync", copy}, &sync_status);
        if (cp_status != 0 || sync_status != 0) give_up("cp + sync failed");
        std::remove(copy.c_str());
        std::printf("  save (F2)          %8.3f s;  cp + sync %8.3f s;  save / (cp + sync) %5.2f\n", save, cp_sync,
                    save / cp_sync);
        s.kill_now();
        current = nullptr;
    }
    std::remove(file.c_str());
    std::remove((file + ".bak").c_str());
}

}  // namespace

int main(int argc, char** argv) {
    std::string jex = built_jex_path();
    std::string dir = "/tmp";
    std::vector<std::size_t> sizes{20, 200};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jex" && i + 1 < argc)
            jex = argv[++i];
        else if (a == "--size" && i + 1 < argc)
            sizes = {std::strtoul(argv[++i], nullptr, 10)};
        else
            dir = a;
    }
    std::printf("jex in an 80x25 pseudo-terminal (%s)\n", jex.c_str());
    for (std::size_t mb : sizes) size_figures(jex, dir, mb);
    return 0;
}
