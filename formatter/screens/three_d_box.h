// FENK's raised and pressed frames, drawn with the text output routines.
#pragma once

namespace fenk {

// 1-based screen coordinates; the top and left edges take colour `light`, the
// right and bottom edges `dark`; style 0 single line, 1 double line. The
// background colour in force before the call is restored afterwards.
void draw_3d_box(int top, int left, int bottom, int right, int light, int dark, int background, int style);

}  // namespace fenk
