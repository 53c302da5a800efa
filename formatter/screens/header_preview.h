// What the header-strip screen shows of a listing: its first 19 lines, read
// the way the conversion reads them (whole lines; LF, CR LF or a lone CR end
// a line; 0x1A ends the data), and which of them are continuation lines.
#pragma once
#include <string>
#include <vector>

namespace fenk {

constexpr int preview_line_count = 19;
constexpr std::size_t preview_line_chars = 253;

struct header_preview {
    std::vector<std::string> lines;  // at most preview_line_chars of each line
    std::vector<bool> continuation;  // the whole line holds a "|"
};

// False when the listing cannot be opened.
bool read_header_preview(const std::string& listing, header_preview& out);

// The number of header lines the conversion must strip so that the listing's
// output starts at preview row `rows` (0-based): the entry lines above it. A
// continuation line (one holding a "|") belongs to the entry above it and is
// dropped with it; rows past the end of a short listing count one each.
int entry_lines_above(const header_preview& p, int rows);

}  // namespace fenk
