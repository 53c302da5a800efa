// Tests that work on one file at a time: each open() starts the editor
// afresh (the modes as the test set them) with one window on the text, and
// keys go through the main loop as from the keyboard.
#pragma once
#include <string>

#include "editor/support/editor_fixture.h"

namespace jex_test {

class one_file_test : public editor_test {
protected:
    // A fresh editor holding only text, its window on rows 1 to 20 with the
    // cursor on line (at the same row) and col, the screen drawn.
    void open(const std::string& text, long line, int col);
    // The keys, named as headless_backend::keys names them, or typed text,
    // run through the main loop.
    void press(const char* keys);
    void type(const std::string& text);
    // The file's text after the line buffer is stored back.
    std::string text();

    jex::file_info* f_ = nullptr;
    jex::window_info* w_ = nullptr;
};

}  // namespace jex_test
