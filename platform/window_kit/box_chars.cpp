/*
 * Picks the eight frame characters of a border type from a static table; a number outside 0 to 5
 * gets the set of type 0.
 */
#include "platform/window_kit/box_chars.h"

namespace kit {

const box_set& box_chars(int border_type) {
    static const box_set sets[] = {
        {218, 196, 191, 179, 179, 192, 196, 217}, {201, 205, 187, 186, 186, 200, 205, 188},
        {214, 196, 183, 186, 186, 211, 196, 189}, {213, 205, 184, 179, 179, 212, 205, 190},
        {219, 223, 219, 219, 219, 219, 220, 219}, {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
    };
    if (border_type < 0 || border_type > 5) border_type = 0;
    return sets[border_type];
}

}  // namespace kit
