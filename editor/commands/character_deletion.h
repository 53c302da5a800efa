// Deleting within the cursor line: one character, a word, the rest of the line.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Command 51: the character under the cursor.
void delete_char(window_info* w);
// Command 52: the character under the cursor; at or beyond the end of the
// line, joins the next line at the cursor.
void delete_char_join(window_info* w);
// Command 55: from the cursor to the start of the next word (a run of blanks,
// or a run of word or of other characters with the blanks after it); at or
// beyond the end of the line, joins the next line.
void delete_word(window_info* w);
// Command 54: from the cursor to the end of the line; the whole line is saved
// on the undelete stack first.
void delete_to_eol(window_info* w);

}  // namespace jex
