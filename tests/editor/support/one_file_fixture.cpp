/*
 * Restarts the editor for each text a test opens and sends scripted keys through the main loop.
 */
#include "one_file_fixture.h"

#include "editing_support.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "movement_fixture.h"

namespace jex_test {

using namespace jex;

void one_file_test::open(const std::string& text, long line, int col) {
    if (f_) {
        // The restart resets the modes, so those the test chose are carried across it.
        const mode_flags kept = modes;
        TearDown();
        SetUp();
        modes = kept;
    }
    f_ = add_file(text);
    w_ = add_window(f_, 1, 20);
    place_cursor(w_, line, static_cast<int>(line), col);
    redraw_screen(w_);
}

void one_file_test::press(const char* keys) {
    keys_.keys(keys);
    main_loop_turn();
}

void one_file_test::type(const std::string& text) {
    keys_.type(text);
    main_loop_turn();
}

std::string one_file_test::text() {
    // Edits may still be only in the line buffer.
    store_buffer(w_);
    return file_text(f_);
}

}  // namespace jex_test
