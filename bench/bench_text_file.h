// The text file the editor benchmarks work on: lines of 0 to 109 characters
// of prose with CR LF ends, the same file for the same size on every run.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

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
