// Where a line's text starts and ends, for wrapping, formatting and the line
// justification commands. A line is given by its first byte, in the pool or
// in the line buffer; it runs to its LF or 0x1A.
#pragma once

namespace jex {

// The column of the first non-blank at or after column `start`; -1 when only
// blanks remain before the line end (also when the line ends before start).
int first_text_col(const char* line, int start);
// The column of the last non-blank character; -1 on a blank line.
int last_text_col(const char* line);

}  // namespace jex
