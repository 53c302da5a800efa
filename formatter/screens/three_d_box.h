// FENK's raised and pressed frames, drawn with the text output routines.
#pragma once
#include "formatter/screens/screen_places.h"

namespace fenk {

enum box_style : int { single_line = 0, double_line = 1 };

// The top and left edges take colour `light`, the right and bottom edges
// `dark`. The background colour in force before the call is restored
// afterwards.
void draw_3d_box(box_place at, int light, int dark, int background, int style);

}  // namespace fenk
