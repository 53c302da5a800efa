#include "formatter/screens/button_press.h"

#include <string_view>

#include "formatter/screens/three_d_box.h"
#include "formatter/screens/fenk_pause.h"
#include "platform/window_kit/text_output.h"

namespace fenk {

namespace {

// A button at rows 2-4 from column `left`, its word at row 3 one column in.
void press_button(int left, const char* word, int rest_colour) {
    draw_3d_box(2, left, 4, left + 5, 8, 15, 3, 0);
    int background = kit::text_background();
    kit::set_text_background(3);
    kit::set_text_colour(8);
    kit::write_text(3, left + 1, word);
    fenk_pause(200);
    draw_3d_box(2, left, 4, left + 5, 15, 8, 3, 1);
    kit::set_text_background(3);
    kit::set_text_colour(12);
    kit::write_text(3, left + 1, std::string_view(word, 1));
    kit::set_text_colour(rest_colour);
    kit::write_text(3, left + 2, word + 1);
    kit::set_text_background(background);
}

}  // namespace

void press_help_button() { press_button(3, "Help", 15); }
void press_disk_button() { press_button(9, "Disk", 14); }

}  // namespace fenk
