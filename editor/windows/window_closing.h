// Closing a window: the hidden windows of its file go with it, a hidden or a
// neighbouring window takes its rows, and a file whose last window closes is
// discarded with its text. Closing the last window ends the editor.
#pragma once
#include "editor/text/records.h"

namespace jex {

void close_window(window_info* w);

}  // namespace jex
