// The frame characters of the kit's border types.
#pragma once
#include <cstdint>

namespace kit {

struct box_set {
    std::uint8_t top_left, top, top_right, left, right, bottom_left, bottom, bottom_right;
};

// 0 single, 1 double, 2 single top and bottom with double sides, 3 double top
// and bottom with single sides, 4 solid blocks, 5 blanks.
const box_set& box_chars(int border_type);

}  // namespace kit
