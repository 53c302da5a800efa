// The nine switches: each flips one mode and shows it at once in its field of
// the status line. A switch holding 0 becomes 1 and any other value 0, except
// the line ending (1 CR LF, 2 LF) and the search case (1 ignore, 2 match).
#pragma once
#include "editor/text/records.h"

namespace jex {

void toggle_insert(window_info* w);       // 30: also the cursor shape
void toggle_indent(window_info* w);       // 31
void toggle_word_wrap(window_info* w);    // 32
void toggle_crlf(window_info* w);         // 33
void toggle_trim(window_info* w);         // 34
void toggle_eof_mark(window_info* w);     // 35
void toggle_eol(window_info* w);          // 36: every window is drawn again
void toggle_sync(window_info* w);         // 37
void toggle_search_case(window_info* w);  // 63: the skip tables follow

}  // namespace jex
