// The ten markers of a file: Alt-1 ... Alt-0 remember the cursor's line and
// columns, Shift-Alt-1 ... Shift-Alt-0 bring the cursor back there. Marker k
// (0-9) is named by the digit k + 1, marker 9 by "0".
#pragma once
#include "editor/text/records.h"

namespace jex {

void set_marker(window_info* w);   // 101-110
void goto_marker(window_info* w);  // 111-120

}  // namespace jex
