// Dialogue on one screen row: messages, warnings, the fatal error, prompts,
// yes/no and overwrite/append questions, and the one-line editor for typed
// answers. Each routine puts back the row it used.
#pragma once
#include <string>
#include <string_view>

#include "editor/screen/console.h"

namespace jex {

enum error_kind : int { error_warning = 1, error_fatal = 2 };

// Answers of ask_yes_no and ask_overwrite_append.
enum answer_code : int {
    answer_yes = 1,
    answer_no = 2,
    answer_cancel = 5,
    answer_overwrite = 6,
    answer_append = 7,
    answer_escape = 60,
};

// buffer = part1 + part2 + part3 (a file name is kept whole; the screen cuts).
void compose_message(std::string& buffer, std::string_view part1, std::string_view part2 = {},
                     std::string_view part3 = {});

// "Warning: " + text + ": press a key" on `row` until a key is pressed, then
// the row comes back; or "Fatal error: " + text, and the program ends with
// status 1 after exit_editor (does not return).
void show_error(int kind, int row, std::string_view text);

// Puts back what start-up changed and releases the pool and every record.
void exit_editor();

// text at column 0 of row in prompt_colour, the rest of the row cleared in
// prompt_colour, the cursor right after the text.
void show_prompt(std::string_view text, int row);

// Waits for a key while the prompt show_prompt showed last stands: after a
// resize the screen is drawn anew and the prompt again, on its row's new
// place (follow_resize).
int read_prompted_key();

// Waits for y/Y (answer_yes), n/N (answer_no) or Esc (answer_cancel).
int ask_yes_no();
// Waits for o/O (answer_overwrite), a/A (answer_append) or Esc (answer_escape).
int ask_overwrite_append();

// Whether a key code means Esc: 0x102 or any key whose command is 60.
bool is_escape_key(int code);

}  // namespace jex
