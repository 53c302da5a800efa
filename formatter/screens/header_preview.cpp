/*
 * Gathers the pieces of each listing line into a preview and counts entry lines from it. Text
 * beyond 253 characters is dropped, but each piece is still searched for "|", so a bar past the
 * cut marks the line as a continuation. A line is stored only when its last piece arrives.
 */
#include "formatter/screens/header_preview.h"

#include <cstring>

#include "formatter/conversion/conversion_files.h"
#include "formatter/conversion/text_line_reader.h"

namespace fenk {

bool read_header_preview(const std::string& listing, header_preview& out) {
    out = header_preview{};
    plat::unique_fd fd = open_listing(listing);
    if (!fd) return false;
    text_line_reader reader(fd.get());
    std::string shown;
    bool bar = false;
    line_piece piece;
    while (static_cast<int>(out.lines.size()) < preview_line_count && reader.next(piece)) {
        if (shown.size() < preview_line_chars)
            shown.append(piece.data, std::min(piece.size, preview_line_chars - shown.size()));
        if (!bar && std::memchr(piece.data, '|', piece.size)) bar = true;
        if (!piece.last) continue;
        out.lines.push_back(shown);
        out.continuation.push_back(bar);
        shown.clear();
        bar = false;
    }
    return true;
}

int entry_lines_above(const header_preview& p, int rows) {
    int count = 0;
    for (int i = 0; i < rows; ++i) {
        // With flags {false, true, false}, rows = 3 gives 2, and rows = 5 gives 4 because the two
        // unknown rows count.
        bool known = i < static_cast<int>(p.continuation.size());
        if (!known || !p.continuation[static_cast<std::size_t>(i)]) ++count;
    }
    return count;
}

}  // namespace fenk
