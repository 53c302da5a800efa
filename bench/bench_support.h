// What the editor benchmarks share: their clock, the median of a series of
// times, and the text file they work on.
#pragma once
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using clock_type = std::chrono::steady_clock;

inline double seconds_since(clock_type::time_point start) {
    return std::chrono::duration<double>(clock_type::now() - start).count();
}

inline double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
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
