// Following the terminal's height: the screen takes the rows the terminal
// has, the visible windows are tiled anew into them and everything is drawn
// again.
#pragma once

namespace jex {

// Nothing happens while the screen already has the rows the terminal asks
// for. Otherwise the screen takes them (message_row and status_row move), the
// windows are tiled into rows 0 to message_row (retile_windows) and the whole
// screen is redrawn.
void follow_terminal_size();

// What a wait for a key does on a resize (set_resize_follower): follows the
// terminal's height as above and redraws the whole screen in any case, and
// gives the row a prompt shown on `row` moves to: the last row of the window
// that had it there (of the current window when that one was hidden), the
// new message or status row for those. -1 stays -1.
int follow_resize_at(int row);

// Tiles the visible windows, in their order from the top, into rows 0 to
// message_row: each keeps its share of the text rows (at least one), the
// current window takes what rounding leaves over, and each cursor keeps its
// distance from its window's top where the window is tall enough. Windows
// that no longer fit with a header and one text row each are hidden, those
// farthest from the current window first; the current window always stays.
// Hidden windows whose rows lie below message_row are moved up into the
// screen. page_lines follow.
void retile_windows();

}  // namespace jex
