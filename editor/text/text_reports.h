// What the text layer has to tell the user while it edits the pool and the
// line buffer. It draws nothing itself: the screen layer fills these in
// (screen/text_reports.cpp).
#pragma once
#include <string_view>

#include "editor/text/records.h"

namespace jex {

struct text_reporter {
    // A warning on `row`, waiting for a key.
    void (*warning)(int row, std::string_view text);
    // The cursor line of w changed: drawn again where its file's redraw asks.
    void (*line_changed)(const window_info* w);
    // The free space in the pool changed.
    void (*free_space_changed)();
};

extern const text_reporter text_reports;

}  // namespace jex
