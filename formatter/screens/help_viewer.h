// The help viewer: the help text loaded at start-up in a window of 13 rows
// with a scroll bar, from the help start line on; Up and Down (and the arrows
// of the scroll bar) scroll by a line, Esc or the right button closes it.
#pragma once

namespace fenk {

void help_viewer();

}  // namespace fenk
