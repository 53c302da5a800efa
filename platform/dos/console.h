// The DOS console for programs without a screen of their own (the installer):
// plain output on standard output, one key at a time with echo, and a clear
// screen. Standard input need not be a terminal.
#pragma once
#include <string_view>

namespace plat {

// Writes text to standard output as it stands.
void console_write(std::string_view text);
// Waits for one key (one byte) without echo; -1 at the end of input.
int console_read_key();
// Waits for one key and echoes it (getche); -1 at the end of input. On a
// terminal the key is taken at once, without waiting for Enter.
int console_read_key_echo();
// Clears a terminal's screen, cursor at the top left; nothing otherwise.
void console_clear_screen();

}  // namespace plat
