// The DOS console for programs without a screen of their own (the installer):
// plain output on standard output, one key at a time with echo, and a clear
// screen. Standard input need not be a terminal. A key is read whole: an
// arrow's or a function key's escape sequence is one key, and so is the
// UTF-8 form of a letter. While a key is awaited a signal that ends the
// program (Ctrl-C) gives the terminal its echo and line mode back first.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// A name (or any text from outside) as it may be printed on a terminal
// outside the program's screen: every control byte (C0, DEL, a C1 control
// in UTF-8 or alone) and every byte that is not part of valid UTF-8 is
// shown as \xNN, so that the text can neither move the cursor nor send the
// terminal a command. Everything else, letters of any script included,
// stays as it is.
std::string visible_text(std::string_view text);

// Writes text to standard output as it stands.
void console_write(std::string_view text);
// What console_read_key gives for a key that is no character (Esc, an arrow,
// a function key, a control character, bytes that are no UTF-8).
inline constexpr int console_not_a_character = 0;
// Waits for one key without echo: its character (the Unicode code point) or
// console_not_a_character; -1 at the end of input.
int console_read_key();
// Waits for a key that is a character, ignoring the others, and echoes it
// (getche): its code point; -1 at the end of input. On a terminal the key is
// taken at once, without waiting for Enter.
int console_read_key_echo();
// Clears a terminal's screen, cursor at the top left; nothing otherwise.
void console_clear_screen();

}  // namespace plat
