/*
 * Draws a button sunken, pauses for up to 200 ms (a waiting key cuts it short), then draws it
 * raised with its first letter in red. The background colour is put back afterwards but the text
 * colour is not, so callers that need it save it themselves.
 */
#include "formatter/screens/button_press.h"

#include <string_view>

#include "formatter/screens/fenk_pause.h"
#include "formatter/screens/three_d_box.h"
#include "platform/pc/colours.h"
#include "platform/window_kit/text_output.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

// A button of the main screen, its word on its middle row one column in.
void press_button(box_place button, const char* word, int rest_colour) {
    const int row = button.top + 1, left = button.left;
    draw_3d_box(button, dark_grey, white, cyan, single_line);
    int background = kit::text_background();
    kit::set_text_background(cyan);
    kit::set_text_colour(dark_grey);
    kit::write_text(row, left + 1, word);
    fenk_pause(200);
    draw_3d_box(button, white, dark_grey, cyan, double_line);
    kit::set_text_background(cyan);
    kit::set_text_colour(light_red);
    // The hot letter is written apart from the rest: "Help" puts "H" at left + 1 and "elp" at left
    // + 2.
    kit::write_text(row, left + 1, std::string_view(word, 1));
    kit::set_text_colour(rest_colour);
    kit::write_text(row, left + 2, word + 1);
    kit::set_text_background(background);
}

}  // namespace

void press_help_button() { press_button(help_button, "Help", white); }
void press_disk_button() { press_button(disk_button, "Disk", yellow); }

}  // namespace fenk
