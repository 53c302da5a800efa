/*
 * Draws a frame whose top and left edges differ in colour from its bottom and right edges, which
 * makes it look raised or pressed depending on which pair is brighter. It writes the border cells
 * and leaves the inside alone.
 */
#include "formatter/screens/three_d_box.h"

#include "platform/window_kit/text_output.h"

namespace fenk {

void draw_3d_box(box_place at, int light, int dark, int background, int style) {
    const int top = at.top, left = at.left, bottom = at.bottom, right = at.right;
    // Single: ┌ ┐ └ ┘ │ ─   double: ╔ ╗ ╚ ╝ ║ ═
    const unsigned char tl = style ? 201 : 218, tr = style ? 187 : 191;
    // Box-drawing characters of code page 437; a style other than 0 gives the double line.
    const unsigned char bl = style ? 200 : 192, br = style ? 188 : 217;
    const unsigned char vertical = style ? 186 : 179, horizontal = style ? 205 : 196;
    int old_background = kit::text_background();
    int old_colour = kit::text_colour();
    kit::set_text_background(background);

    kit::set_text_colour(light);
    kit::write_char(top, left, tl);
    kit::write_char(bottom, left, bl);
    // The corners are already drawn, so the edges leave them out: a box from column 17 to 41 gets
    // its line in columns 18 to 40.
    for (int c = left + 1; c < right; ++c) kit::write_char(top, c, horizontal);
    for (int r = top + 1; r < bottom; ++r) kit::write_char(r, left, vertical);

    kit::set_text_colour(dark);
    kit::write_char(top, right, tr);
    kit::write_char(bottom, right, br);
    for (int c = left + 1; c < right; ++c) kit::write_char(bottom, c, horizontal);
    for (int r = top + 1; r < bottom; ++r) kit::write_char(r, right, vertical);

    kit::set_text_colour(old_colour);
    kit::set_text_background(old_background);
}

}  // namespace fenk
