// Places on FENK's screens: boxes in 1-based rows and columns, edges
// included, and the places of the main screen that several screens draw on;
// kit windows take 0-based rectangles, border included.
#pragma once
#include "platform/window_kit/windows.h"

namespace fenk {

constexpr kit::rect whole_screen{0, 0, 24, 79};

struct box_place {
    int top;
    int left;
    int bottom;
    int right;
};

constexpr box_place title_panel{2, 16, 5, 65};
constexpr box_place text_panel{6, 4, 24, 77};
constexpr box_place help_button{2, 3, 4, 8};
constexpr box_place disk_button{2, 9, 4, 14};

}  // namespace fenk
