/*
 * Finds a line's first and last non-blank columns; only the space is blank, so a tab counts as
 * text.
 */
#include "editor/format/line_columns.h"

#include "editor/text/line_walking.h"

namespace jex {

int first_text_col(const char* line, int start) {
    const int len = static_cast<int>(line_length(line));
    for (int c = start; c < len; ++c)
        if (line[c] != ' ') return c;
    return -1;
}

int last_text_col(const char* line) {
    // For "  ab " c starts at 4 and stops at 3.
    int c = static_cast<int>(line_length(line)) - 1;
    while (c >= 0 && line[c] == ' ') --c;
    return c;
}

}  // namespace jex
