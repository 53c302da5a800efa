// Timing jex's find and replace on large files.
// 1. A search that finds nothing in a 200 MB file: jex in-process (the time
//    from Enter at "String to find: " to the "not found" warning, ignoring and
//    matching case), against `grep -F -c` (and `grep -F -i -c`) on the same
//    file, and jex against `vim -u NONE` (`/pattern` from the top), both in an
//    80x25 pseudo-terminal.
//    Then the table: patterns of 1, 2, 4, 9 and 30 bytes that are in no line
//    (of the text's own letters), each found forward and backward from the
//    top with Shift-F5 and Shift-F6 and repeated with F5 and F6, under both
//    case rules, all in one run of jex, beside grep -F -c and grep -F -i -c
//    on the same file in the same run.
// 2. Replace without prompting of 100,000 occurrences in a 20 MB file, with
//    Continue answered once at the wrap question: jex in-process, and jex
//    against vim's `:%s/needle/pin-cushion/g` in a pseudo-terminal.
// Usage: jex_find_bench [--jex PATH] [--size MB] [--replace-size MB] [--runs N] [--pattern TEXT] [directory]
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "bench/pty_session.h"
#include "bench/timing_backend.h"
#include "editor/editor_state.h"

namespace {

const char* missing = "jukebox quiz";  // in no line of the text; --pattern sets another
constexpr const char* needle = "needle";
constexpr const char* replacement = "pin-cushion";

// The text of make_text_file with `count` occurrences of the needle spread
// over its lines, the first at the very start of the file.
void make_needle_file(const std::string& path, std::size_t bytes, long count) {
    const std::string plain = path + ".plain";
    make_text_file(plain, bytes);
    std::FILE* in = std::fopen(plain.c_str(), "rb");
    std::vector<std::string> lines;
    char buffer[512];
    while (in && std::fgets(buffer, sizeof buffer, in)) lines.emplace_back(buffer);
    if (in) std::fclose(in);
    std::remove(plain.c_str());
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out || lines.empty()) {
        std::perror(path.c_str());
        std::exit(1);
    }
    const double step = static_cast<double>(lines.size()) / static_cast<double>(count);
    long placed = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (placed < count && static_cast<double>(i) >= placed * step) {
            lines[i].insert(0, std::string(needle) + " ");
            ++placed;
        }
        std::fwrite(lines[i].data(), 1, lines[i].size(), out);
    }
    std::fclose(out);
}

// Seconds a program takes to run to its end, its output discarded.
double run_seconds(const std::vector<std::string>& args) { return time_program(args); }

// Runs jex in-process on `file` with the keys; returns the times at which
// each key was handed to it.
std::vector<clock_type::time_point> jex_in_process(const std::string& file, void (*script)(timing_backend&)) {
    jex::reset_editor_state();
    timing_backend keys;
    script(keys);
    int status = run_jex_on(file, keys);
    if (status != 0 || !keys.script_done()) {
        std::fprintf(stderr, "the in-process run did not go as scripted (status %d)\n", status);
        std::exit(1);
    }
    return keys.handed;
}

// Waits for `marker` from the program; when it never comes: says so, ends
// the program and the benchmark.
void wait_or_stop(pty_session& s, const std::string& program, const std::string& marker) {
    if (s.wait_for(marker)) return;
    std::fprintf(stderr, "%s never showed \"%s\"\n", program.c_str(), marker.c_str());
    s.kill_now();
    std::exit(1);
}

// Starts the program in a pseudo-terminal, waits for `ready`, sends `keys`
// and returns the seconds until `done` shows; then sends `quit`.
double pty_seconds(const std::vector<std::string>& args, const std::string& dir, const std::string& ready,
                   const std::string& keys, const std::string& done, const std::string& quit) {
    pty_session s(args, dir);
    wait_or_stop(s, args[0], ready);
    auto start = clock_type::now();
    s.send(keys);
    wait_or_stop(s, args[0], done);
    double t = seconds_since(start);
    s.send(quit);
    if (!s.wait_end(120)) {
        std::fprintf(stderr, "%s did not end\n", args[0].c_str());
        s.kill_now();
        std::exit(1);
    }
    return t;
}

void search_script(timing_backend& k) { k.keys("Shift-F5").type(missing).keys("Enter Space Ctrl-F5 F5 Space F3"); }

// The table's patterns: none is in the text, all but the first are of its
// own letters.
const char* const table_patterns[] = {"q", "ee", "amen", "dolor sip", "lorem ipsum dolor sit amet cox"};

// The seconds of each kind of search in the table, by pattern and case.
struct search_times {
    std::vector<double> find_forward, find_backward, repeat_forward, repeat_backward;
};

// One run of jex doing every search of the table `runs` times; times[p][c]
// with c 0 ignoring case, 1 matching it.
void table_in_process(const std::string& file, int runs, std::vector<std::array<search_times, 2>>& times) {
    jex::reset_editor_state();
    timing_backend keys;
    // For each search: the index of the key that starts it; the next key is
    // the Space that answers its warning.
    struct timed {
        std::size_t key;
        std::size_t pattern;
        int rule;
        int kind;
    };
    std::vector<timed> searches;
    std::size_t index = 0;
    auto press = [&](const char* names, std::size_t count) {
        keys.keys(names);
        index += count;
    };
    for (int r = 0; r < runs; ++r)
        for (std::size_t p = 0; p < std::size(table_patterns); ++p)
            for (int rule = 0; rule < 2; ++rule) {
                const std::size_t n = std::strlen(table_patterns[p]);
                for (int kind = 0; kind < 2; ++kind) {
                    press(kind == 0 ? "Shift-F5" : "Shift-F6", 1);
                    keys.type(table_patterns[p]);
                    index += n;
                    searches.push_back({index, p, rule, kind});
                    press("Enter Space", 2);
                }
                searches.push_back({index, p, rule, 2});
                press("F5 Space", 2);
                searches.push_back({index, p, rule, 3});
                press("F6 Space", 2);
                press("Ctrl-F5", 1);
            }
    keys.keys("F3");
    int status = run_jex_on(file, keys);
    if (status != 0 || !keys.script_done()) {
        std::fprintf(stderr, "the in-process table run did not go as scripted (status %d)\n", status);
        std::exit(1);
    }
    times.assign(std::size(table_patterns), {});
    for (const timed& t : searches) {
        double s = std::chrono::duration<double>(keys.handed[t.key + 1] - keys.handed[t.key]).count();
        search_times& st = times[t.pattern][static_cast<std::size_t>(t.rule)];
        (t.kind == 0 ? st.find_forward : t.kind == 1 ? st.find_backward : t.kind == 2 ? st.repeat_forward
                                                                                        : st.repeat_backward)
            .push_back(s);
    }
}

void print_search_table(const std::string& big, int runs) {
    std::vector<std::array<search_times, 2>> times;
    table_in_process(big, runs, times);
    std::printf("searches that find nothing, by pattern length, in one run (medians of %d; seconds):\n", runs);
    std::printf("  bytes case      find>  find<  rep>   rep<   grep   worst/grep\n");
    for (std::size_t p = 0; p < std::size(table_patterns); ++p) {
        std::vector<double> plain, folded;
        for (int r = 0; r < runs; ++r) {
            plain.push_back(run_seconds({"grep", "-F", "-c", table_patterns[p], big}));
            folded.push_back(run_seconds({"grep", "-F", "-i", "-c", table_patterns[p], big}));
        }
        for (int rule = 0; rule < 2; ++rule) {
            const search_times& st = times[p][static_cast<std::size_t>(rule)];
            const double g = median(rule == 0 ? folded : plain);
            const double worst = std::max({median(st.find_forward), median(st.find_backward),
                                           median(st.repeat_forward), median(st.repeat_backward)});
            std::printf("  %5zu %-8s %6.3f %6.3f %6.3f %6.3f %6.3f  %5.2fx%s\n", std::strlen(table_patterns[p]),
                        rule == 0 ? "ignore" : "match", median(st.find_forward), median(st.find_backward),
                        median(st.repeat_forward), median(st.repeat_backward), g, worst / g,
                        rule == 0 ? "  (grep -i)" : "");
        }
    }
    std::printf("  (find> Shift-F5, find< Shift-F6, rep> F5, rep< F6, from the top of the file)\n\n");
}

void replace_script(timing_backend& k) {
    k.keys("Shift-F7").type(needle).keys("Enter").type(replacement).keys("Enter n c Space F3 y");
}

}  // namespace

int main(int argc, char** argv) {
    std::string jex_path = built_jex_path();
    std::string dir = "/tmp";
    std::size_t size_mb = 200, replace_mb = 20;
    int runs = 3;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--jex" && i + 1 < argc)
            jex_path = argv[++i];
        else if (a == "--size" && i + 1 < argc)
            size_mb = std::strtoul(argv[++i], nullptr, 10);
        else if (a == "--replace-size" && i + 1 < argc)
            replace_mb = std::strtoul(argv[++i], nullptr, 10);
        else if (a == "--runs" && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (a == "--pattern" && i + 1 < argc)
            missing = argv[++i];
        else
            dir = a;
    }
    if (runs < 1) runs = 1;
    if (chdir(dir.c_str()) != 0) {
        std::perror(dir.c_str());
        return 1;
    }

    // 1. A search that finds nothing.
    const std::string big = "jex_find_bench.txt";
    make_text_file(big, size_mb << 20);
    std::printf("search for \"%s\" (not in the file) in %s, %zu MB\n\n", missing, big.c_str(), size_mb);
    const std::size_t n = std::strlen(missing);
    std::vector<double> ignore_case, match_case, grep_plain, grep_folded, jex_pty, vim_pty;
    run_seconds({"grep", "-F", "-c", missing, big});  // the file into the page cache
    for (int r = 0; r < runs; ++r) {
        auto h = jex_in_process(big, search_script);
        // Keys: Shift-F5, the pattern, Enter, Space (the warning), Ctrl-F5, F5, Space, F3.
        ignore_case.push_back(std::chrono::duration<double>(h[n + 2] - h[n + 1]).count());
        match_case.push_back(std::chrono::duration<double>(h[n + 5] - h[n + 4]).count());
        grep_plain.push_back(run_seconds({"grep", "-F", "-c", missing, big}));
        grep_folded.push_back(run_seconds({"grep", "-F", "-i", "-c", missing, big}));
    }
    for (int r = 0; r < runs; ++r) {
        jex_pty.push_back(pty_seconds({jex_path, big}, dir, "mem=", std::string("\x1b[15;2~") + missing + "\r",
                                      "not found", " \x1bOR"));
        vim_pty.push_back(
            pty_seconds({"vim", "-u", "NONE", big}, dir, "bytes", std::string("/") + missing + "\r", "E486", ":q!\r"));
    }
    std::printf("median of %d runs:\n", runs);
    std::printf("  jex in-process, ignoring case  %7.3f s\n", median(ignore_case));
    std::printf("  jex in-process, matching case  %7.3f s\n", median(match_case));
    std::printf("  grep -F -c                     %7.3f s   jex (matching case) / grep  %5.2fx\n", median(grep_plain),
                median(match_case) / median(grep_plain));
    std::printf("  grep -F -i -c                  %7.3f s   jex (ignoring case) / grep -i  %5.2fx\n",
                median(grep_folded), median(ignore_case) / median(grep_folded));
    std::printf("                                            jex (ignoring case) / grep  %5.2fx\n",
                median(ignore_case) / median(grep_plain));
    std::printf("  in an 80x25 pseudo-terminal, from the keys to the message:\n");
    std::printf("  jex                            %7.3f s\n", median(jex_pty));
    std::printf("  vim -u NONE                    %7.3f s   vim / jex  %5.1fx\n\n", median(vim_pty),
                median(vim_pty) / median(jex_pty));
    print_search_table(big, runs);
    std::remove(big.c_str());

    // 2. Replace without prompting.
    const std::string file = "jex_replace_bench.txt";
    const long occurrences = 100000;
    make_needle_file(file, replace_mb << 20, occurrences);
    std::printf("replace \"%s\" by \"%s\", %ld times, in %s, %zu MB, without prompting\n\n", needle, replacement,
                occurrences, file.c_str(), replace_mb);
    const std::size_t p = std::strlen(needle), q = std::strlen(replacement);
    std::vector<double> jex_replace, jex_replace_pty, vim_replace;
    for (int r = 0; r < runs; ++r) {
        auto h = jex_in_process(file, replace_script);
        // Keys: Shift-F7, needle, Enter, replacement, Enter, n, c, Space, F3, y.
        jex_replace.push_back(std::chrono::duration<double>(h[p + q + 5] - h[p + q + 3]).count());
    }
    for (int r = 0; r < runs; ++r) {
        // jex shows only the cells that changed, so its last warning may
        // reach the terminal in pieces; the help screen (F1) after it is
        // what marks the end.
        jex_replace_pty.push_back(pty_seconds(
            {jex_path, file}, dir, "mem=", std::string("\x1b[18;2~") + needle + "\r" + replacement + "\rnc \x1bOP",
            "Control", " \x1bORy"));
        vim_replace.push_back(pty_seconds({"vim", "-u", "NONE", file}, dir, "bytes",
                                          std::string(":%s/") + needle + "/" + replacement + "/g\r", "substitutions",
                                          ":q!\r"));
    }
    std::printf("median of %d runs:\n", runs);
    std::printf("  jex in-process                 %7.3f s\n", median(jex_replace));
    std::printf("  in an 80x25 pseudo-terminal, from the keys to the message:\n");
    std::printf("  jex                            %7.3f s\n", median(jex_replace_pty));
    std::printf("  vim -u NONE :%%s///g            %7.3f s   jex / vim  %5.2fx\n", median(vim_replace),
                median(jex_replace_pty) / median(vim_replace));
    std::printf("  (jex: %s)\n", jex_path.c_str());
    std::remove(file.c_str());
    return 0;
}
