/*
 * Lets the user move a marker beside a preview of the listing and stores the entry lines above it
 * as a negative bias. The preview is read once, build() paints the screen, and run() polls keys
 * and mouse until the user accepts or cancels. Moves go through up() or down() followed by
 * panels(), which keeps the figures in step with the marker. The marker position m is the only
 * field that changes after build(); preview row and screen row both derive from it. The caller of
 * build() and run() closes the windows and puts the text settings back.
 */
#include "formatter/screens/header_strip.h"

#include <algorithm>
#include <string>

#include "formatter/fenk_globals.h"
#include "formatter/screens/fenk_pause.h"
#include "formatter/screens/header_preview.h"
#include "formatter/screens/three_d_box.h"
#include "platform/dos/paths.h"
#include "platform/pc/clock.h"
#include "platform/pc/colours.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/keystroke.h"
#include "platform/pc/mouse.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

constexpr kit::rect ready_window{5, 51, 7, 76};
constexpr int marker_col = 44;
// The marker stands on screen row m + 2 and preview row m - 2. So 2 is the first preview line
// (screen row 4) and 20 the nineteenth (screen row 22), which ties last_m to preview_line_count.
constexpr int first_m = 2;
constexpr int last_m = 20;
constexpr int panel_col = 55;
constexpr int file_name_room = 22 - 6;  // inside the last panel, after "File: "

// The marker, empty and trail strings are 8 characters each, so writing one over another leaves
// nothing behind. top_text has 21 and runs from column 44 to 64, where build() continues the line
// downwards on row 5.
const std::string marker_text = "\333\021START<";
const std::string empty_text = "\333       ";
const std::string trail_text = "\333   \263   ";
const std::string top_text = "\333   \332" + std::string(15, '\304') + "\277";

void write_in(int colour, int row, int col, const std::string& text) {
    kit::set_text_colour(colour);
    kit::write_text(row, col, text);
}

struct strip_screen {
    header_preview preview;
    std::string file_name;
    int m = first_m;

    // At m = 5 the three rows above the marker are counted; if one of them is a continuation line,
    // the result is 2.
    int header_lines() const { return entry_lines_above(preview, m - 2); }

    void build() {
        kit::open_window(whole_screen, 0, attr(white, cyan), attr(white, cyan));
        // The third argument, 18, is the character shown between the brackets; the other four are
        // colour attributes.
        kit::print(
            " \033A%c          HEADER-STRIP OPTION: [\033A%c%c\033A%c] to Select - [Return] to Process.         "
            "\033A%c",
            attr(blue, cyan), attr(red, cyan), 18, attr(blue, cyan), attr(yellow, black));
        kit::print("\n\033A%c 0123456789-123456789=123456789\360123456789\033A%c", attr(light_green, cyan),
                   attr(yellow, cyan));

        kit::set_text_area(4, 3, 23, 42);
        kit::set_line_wrap(false);
        kit::set_text_colour(light_blue);
        kit::set_text_background(light_grey);
        for (int row = 1; row <= 20; ++row) kit::write_text(row, 1, std::string(40, ' '));
        for (std::size_t i = 0; i < preview.lines.size(); ++i)
            kit::write_text(static_cast<int>(i) + 1, 1, preview.lines[i]);
        // The marker, buttons and panels use whole-screen positions, so the full area must be back
        // before they are drawn.
        kit::set_text_area(1, 1, plat::screen_rows, plat::screen_cols);
        kit::hide_cursor();

        kit::set_text_background(cyan);
        write_in(yellow, 4, marker_col, top_text);
        write_in(yellow, 5, 64, "\263");
        write_in(light_red, 4, marker_col, marker_text);
        for (int row = 5; row <= 23; ++row) write_in(light_red, row, marker_col, "\333");

        draw_button(69, 71, false);
        draw_button(72, 74, false);
        draw_button(75, 78, false);
        kit::set_text_background(cyan);
        write_in(light_blue, 4, 70, "\036");
        write_in(light_blue, 4, 73, "\037");
        write_in(light_blue, 4, 76, "OK");

        // Opened after the full-screen window, so it has to be closed before it.
        kit::open_window(ready_window, 0, attr(light_blue, cyan), attr(light_red, cyan));
        kit::print("\033L          READY!\033L");

        // Five boxes with tops at 6, 9, 12, 15 and 18; panels() writes on their middle rows 7, 10,
        // 13, 16 and 19.
        for (int top = 6; top <= 18; top += 3) draw_3d_box({top, 52, top + 2, 77}, dark_grey, white, cyan, single_line);
        kit::mouse_show();
        kit::mouse_move(22, 58);
    }

    static void draw_button(int left, int right, bool pressed) {
        if (pressed)
            draw_3d_box({3, left, 5, right}, dark_grey, white, cyan, single_line);
        else
            draw_3d_box({3, left, 5, right}, white, dark_grey, cyan, double_line);
    }

    void up() {
        kit::set_text_background(cyan);
        // On the first line m is raised to 3 so that the decrement gives 2 again, and the marker
        // stays put. Going from 5 to 4 draws the marker on row 6, the trail on row 5 and clears
        // row 7, where it stood.
        if (m < 3) m = 3;
        --m;
        if (m > 1) write_in(light_red, m + 2, marker_col, marker_text);
        if (m == 3) write_in(yellow, 4, marker_col, top_text);
        if (m > 3) write_in(yellow, m + 1, marker_col, trail_text);
        write_in(light_red, m + 3, marker_col, empty_text);
    }

    void down() {
        kit::set_text_background(cyan);
        m = std::min(m + 1, last_m);
        // The first step turns row 4 into the corner of the line; later steps leave a trail on the
        // row just left. From 3 to 4, row 5 gets the trail and row 6 the marker.
        if (m == 3) write_in(yellow, 4, marker_col, top_text);
        if (m > 3) write_in(yellow, m + 1, marker_col, trail_text);
        write_in(light_red, m + 2, marker_col, marker_text);
        write_in(light_red, m + 3, marker_col, empty_text);
    }

    void panels() {
        kit::set_text_background(cyan);
        // The line number is shown from 1, so m = 2 reads as 1. The blanks after the bracket wipe
        // what a longer number left, as when [10] becomes [9].
        write_in(yellow, 7, panel_col, kit::format("Reading Line  :+[%d]  ", m - 1));
        write_in(yellow, 10, panel_col, kit::format("Header Bias   :-[%d]  ", header_lines()));
        write_in(yellow, 13, panel_col, kit::format("Start position:+[%d]  ", session_defaults.Delete_Start));
        write_in(yellow, 16, panel_col, kit::format("Deletion count:+[%d]  ", session_defaults.Delete_Count));
        std::string name = file_name.substr(0, file_name_room);
        write_in(magenta, 19, panel_col, "File: " + name);
    }

    // Holding the left button on an arrow steps the marker every 200 ms.
    void hold_arrow(int left, int right, bool going_up) {
        draw_button(left, right, true);
        kit::mouse_hide();
        for (;;) {
            // The step comes before the wait, so a short click still moves one line. The loop ends
            // when a key arrives or the buttons change.
            if (going_up)
                up();
            else
                down();
            panels();
            if (!fenk_pause_while_held(200, plat::mouse_left)) break;
        }
        draw_button(left, right, false);
        kit::mouse_show();
    }

    void press_ok() {
        // Waits for the left button to be released, so that the same press is not taken up by the
        // next screen that polls the mouse.
        draw_button(75, 78, true);
        kit::mouse_hide();
        while (kit::mouse_status().buttons & plat::mouse_left) plat::sleep_milliseconds(50);
        draw_button(75, 78, false);
    }

    // 0: accepted, -1: cancelled.
    int run() {
        for (;;) {
            if (plat::kbhit_no_wait()) {
                int c = plat::getch();
                // Arrow keys arrive as a prefix of 0 or 0xE0 and then a scan code: 72 for Up, 80
                // for Down.
                if (c == 0 || c == 0xE0) c = plat::getch();
                if (c == 13) return 0;
                if (c == 27) return -1;
                if (c == 72)
                    up();
                else if (c == 80)
                    down();
                panels();
                continue;
            }
            plat::mouse_status s = kit::mouse_status();
            // A key that came in during the mouse query is handled before the click.
            if (plat::kbhit_no_wait()) continue;
            if (s.buttons & plat::mouse_right) return -1;
            // Mouse positions count from 0 and text positions from 1: the up arrow written at row
            // 4, column 70 is mouse row 3, column 69.
            if (!(s.buttons & plat::mouse_left) || s.row < 2 || s.row > 3) continue;
            if (s.col == 68 || s.col == 69)
                hold_arrow(69, 71, true);
            else if (s.col == 71 || s.col == 72)
                hold_arrow(72, 74, false);
            else if (s.col == 74 || s.col == 75) {
                press_ok();
                return 0;
            }
        }
    }
};

}  // namespace

int header_strip_screen(const std::string& listing) {
    if (listing.empty()) return 0;
    strip_screen screen;
    if (!read_header_preview(listing, screen.preview)) return 0;
    screen.file_name = std::string(plat::base_name(listing));

    int colour = kit::text_colour();
    int background = kit::text_background();
    screen.build();
    int result = screen.run();
    // Three header lines are stored as -3; a cancelled screen skips this and keeps the earlier
    // bias.
    if (result == 0) session_defaults.header_bias = -static_cast<std::int64_t>(screen.header_lines());

    kit::close_window();  // READY!
    kit::close_window();  // the full screen
    kit::set_text_area(1, 1, plat::screen_rows, plat::screen_cols);
    kit::set_line_wrap(true);
    kit::set_text_colour(colour);
    kit::set_text_background(background);
    kit::mouse_move(22, 58);
    kit::mouse_hide();
    return result;
}

}  // namespace fenk
