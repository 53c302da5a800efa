/*
 * Shows a stretch of the help table in a window and scrolls it line by line. B and S describe the
 * view: B is the index after the last line shown, and B - S is the index of the top line while
 * scrolling back. forward() and back() scroll the text area by one row, write just the line that
 * comes in and move the thumb. The loop serves keys before the mouse, and the text settings are
 * put back before the window is closed.
 */
#include "formatter/screens/help_viewer.h"

#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/button_press.h"
#include "formatter/screens/fenk_pause.h"
#include "platform/pc/colours.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/keystroke.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

constexpr kit::rect help_window{6, 4, 20, 75};
constexpr int text_rows = 13;
constexpr int bar_col = 76;  // 1-based: the window's right border
constexpr int track_top = 9;
constexpr int track_bottom = 19;
constexpr std::uint8_t track_char = 178;

// Takes positions from 1 and passes them on from 0, past the text area, which does not include the
// border column. The masks keep the colour to four bits and the background to three.
void put(int row, int col, std::uint8_t ch, int colour, int background) {
    plat::put_cell(row - 1, col - 1, ch, attr(colour & 0x0F, background & 7));
}

struct help_view {
    int N = 0;  // help lines
    int B = 0;  // the line just below the last one shown
    int S = 0;  // lines shown when the viewer opened

    const std::string& line(int i) const { return state.help_table[static_cast<std::size_t>(i)]; }

    void thumb(int p) const {
        // Repainting the whole track erases the old thumb.
        for (int r = track_top; r <= track_bottom; ++r) put(r, bar_col, track_char, light_blue, light_grey);
        // Maps p of N lines onto rows 9 to 19: p = 50 of 100 gives 9 + 5 = 14. The end positions
        // are then forced, as p = 13 of 100 would give row 10 though the first full page belongs
        // at the top. With exactly 13 lines both cases match and the later one, the top, wins.
        int row = N > 0 ? track_top + 10 * p / N : track_top;
        if (p == N) row = track_bottom;
        if (p == text_rows) row = track_top;
        if (row > track_bottom) row = track_bottom;
        put(row, bar_col, track_char, light_green, light_grey);
    }

    void back() {
        if (B <= S) return;
        --B;
        kit::scroll_text_area_down(1);
        kit::write_text(1, 1, line(B - S));
        thumb(B);
    }

    void forward() {
        // At B = N the last line is on show, and line(B) would be past the end of the table.
        if (B >= N) return;
        kit::scroll_text_area_up(1);
        kit::write_text(text_rows, 1, line(B));
        ++B;
        thumb(B);
    }
};

}  // namespace

void help_viewer() {
    int colour = kit::text_colour();
    int background = kit::text_background();
    kit::mouse_hide();
    press_help_button();
    // Pressing the button leaves its own text colour set.
    kit::set_text_colour(colour);

    kit::open_window(help_window, 0, attr(light_blue, light_grey), attr(yellow, light_grey));
    kit::add_shadow(attr(light_grey, black));

    help_view v;
    v.N = static_cast<int>(state.help_table.size());
    for (int r = track_top; r <= track_bottom; ++r) put(r, bar_col, track_char, light_blue, light_grey);
    put(8, bar_col, 24, light_blue, black);
    put(20, bar_col, 25, light_blue, black);

    kit::set_text_area(8, 6, 20, 75);
    kit::set_text_colour(dark_grey);
    kit::set_text_background(light_grey);
    kit::set_line_wrap(false);

    // A start line past the end of a short help text shows it from the top.
    int start = state.help_start_line;
    // An empty table also ends up here with start 0, and the loop below then writes nothing.
    if (start < 0 || start >= v.N) start = 0;
    int i = start;
    for (int row = 1; row <= text_rows && i < v.N; ++row, ++i) kit::write_text(row, 1, v.line(i));
    v.B = i;
    v.S = i - start;
    v.thumb(1);

    while (plat::kbhit()) plat::getch();
    kit::mouse_show();

    for (;;) {
        if (plat::kbhit_no_wait()) {
            int c = plat::getch();
            if (c == 0 || c == 0xE0) c = plat::getch();
            if (c == 27) break;
            if (c == 72)
                v.back();
            else if (c == 80)
                v.forward();
            continue;
        }
        plat::mouse_status s = kit::mouse_status();
        if (plat::kbhit_no_wait()) continue;
        if (s.buttons & plat::mouse_right) break;
        if (s.buttons & plat::mouse_left) {
            // Held down, an arrow repeats every 20 ms.
            if (s.row == 7 && s.col == 75) {
                v.back();
                // Returns early on a key or a button change, so scrolling stops as soon as the
                // arrow is released.
                fenk_pause_while_held(20, s.buttons);
            } else if (s.row == 19 && s.col == 75) {
                v.forward();
                fenk_pause_while_held(20, s.buttons);
            }
        }
    }

    kit::mouse_hide();
    kit::set_text_colour(colour);
    kit::set_text_background(background);
    kit::set_text_area(1, 1, plat::screen_rows, plat::screen_cols);
    kit::set_line_wrap(true);
    kit::close_window();
    kit::mouse_show();
}

}  // namespace fenk
