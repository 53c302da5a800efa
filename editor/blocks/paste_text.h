// A paste from the terminal, put in at the cursor the way a stream block is
// copied there: the text exactly as it came (its tabs, blanks and line ends;
// no indentation, word wrap or trimming of its own), also on the end-of-file
// line of an empty file.
#pragma once
#include <string_view>

#include "editor/text/records.h"

namespace jex {

// Inserts `text` (lines ended by LF) at w's cursor. A cursor past the line's
// end is reached with blanks first. A line that would grow beyond
// max_line_length is split there (one warning tells so); 0x1A bytes, which
// would end the file, are left out. Pasted on the file's last line when that
// has no line end, the text gets one (else it would show as the end-of-file
// line). Refused with a warning, nothing changed,
// when the pool lacks the room. Afterwards the cursor stands right after the
// pasted text, the file is modified, and every other window keeps its line
// number (as after a stream copy).
void paste_text(window_info* w, std::string_view text);

}  // namespace jex
