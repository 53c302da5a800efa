// Moving the border between a window and the one above it with Up and Down.
#pragma once
#include "editor/text/records.h"

namespace jex {

void resize_window(window_info* w);  // 95

}  // namespace jex
