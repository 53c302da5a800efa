// The three questions of the replace commands. Each puts back the screen row
// it used; Esc (or any key whose command is undo_line) counts as its last
// answer, other keys are ignored.
#pragma once
#include "editor/text/records.h"

namespace jex {

// "Options  (P)rompt before replace   (N)o prompt: " on w's bottom row.
// P, p or Enter set replace_mode 1, N or n set it to 2, and both define the
// pattern (0); Esc makes the pattern undefined and gives -1.
int ask_replace_options(const window_info* w);

// confirm_again: the terminal was resized, the screen is drawn anew at its
// new size and the question is to be asked again.
enum confirm_answer : int { confirm_replace, confirm_skip, confirm_exit, confirm_again };
// "(R)eplace  (S)kip  (E)xit" on the row above w's cursor, from column 27.
int ask_replace_confirm(const window_info* w);

// "Search has wrapped.  (C)ontinue or (Q)uit replacing? " on w's bottom row:
// true to go on.
bool ask_replace_continue(const window_info* w);

}  // namespace jex
