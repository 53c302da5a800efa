// Reflowing the text behind a word-wrap break: the rest of a line goes to a
// line of its own, and the line that follows may be pulled up behind it.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Works on a copy of w, so w's cursor does not move. With split, the text of
// w's cursor line from column c goes to a new line below (indented to the
// margins); without, the line worked on is w's cursor line itself. Then the
// next line is pulled up behind that line when it fits within the right
// margin. The file is redrawn.
void reflow_tail(window_info* w, int c, int split);

enum class pull_up { joined, refused, no_room };

// Joins the line after v's cursor line onto its end, one blank between (two
// after a full stop), the joined line's leading blanks removed, and stores
// the result. v's line must be the buffered line or no line is buffered.
// Changes nothing when there is no next line or the joined line would reach
// max_line_length (refused), or when the pool has no room for the blanks put
// between (no_room); v's text_col is changed either way.
pull_up pull_up_next_line(window_info* v);

}  // namespace jex
