// Zooming a window to the whole screen; every other window becomes hidden.
#pragma once
#include "editor/text/records.h"

namespace jex {

void zoom_window(window_info* w);  // 99

}  // namespace jex
