// Build tool: turns the plain help source into help.txt. Every line gets a
// CR LF end, the lines are checked against what FENK's help table holds, and
// the text is scrambled (the transformation is its own inverse, so FENK
// unscrambles it at start-up with the same key).
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "formatter/conversion/help_text.h"

using namespace fenk;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: scramble_help PLAIN_TEXT HELP_TXT\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "scramble_help: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream plain;
    plain << in.rdbuf();
    std::string text = plain.str();

    std::string out;
    int lines = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ++lines;
        if (line.size() > 76) {
            std::fprintf(stderr, "scramble_help: line %d has %zu characters (at most 76)\n", lines, line.size());
            return 1;
        }
        out += line + "\r\n";
        if (end == std::string::npos) break;
        pos = end + 1;
    }
    if (lines > help_table_slots) {
        std::fprintf(stderr, "scramble_help: %d lines (at most %d)\n", lines, help_table_slots);
        return 1;
    }
    help_key_stream ks = help_key_start();
    scramble_help_bytes(ks, reinterpret_cast<std::uint8_t*>(out.data()), out.size());
    std::ofstream result(argv[2], std::ios::binary | std::ios::trunc);
    result.write(out.data(), static_cast<std::streamsize>(out.size()));
    result.close();
    if (!result) {
        std::fprintf(stderr, "scramble_help: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
