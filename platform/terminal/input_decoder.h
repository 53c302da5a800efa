// Decodes the bytes a terminal sends into BIOS keystrokes, mouse reports and
// replies to our queries. A pure function: bytes and state in, events out.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pc/keystroke.h"

namespace plat {

struct decoder_state {
    bool num_lock = true;   // counts as on until the terminal reports otherwise
    int mouse_buttons = 0;  // buttons held, as the last mouse report left them
    bool in_paste = false;  // between the paste markers ESC[200~ and ESC[201~
    std::string paste;      // the bytes of that paste so far, as the terminal sent them
    // The rest of an overlong sequence being dropped, however the bytes are
    // split between reads: 0 none, 1 a CSI or SS3 sequence (through its final
    // byte), 2 a terminal string (through BEL or ST).
    int discarding = 0;
};

struct decode_result {
    std::vector<input_event> events;
    std::size_t consumed = 0;  // bytes used; the rest is an unfinished sequence
};

// Decodes as much of `bytes` as forms complete keys. With `flush` set (no more
// bytes arrived within the Esc timeout) an unfinished sequence is resolved too:
// a lone ESC is the Esc key, ESC and a character is Alt with that character.
// A bracketed paste becomes one paste event however many calls its bytes
// take; inside it only a possible start of the end marker is left unconsumed,
// flush or not.
decode_result decode_input(std::string_view bytes, bool flush, decoder_state& state);

// The text of a paste as the terminal sent it (UTF-8, line ends CR, LF or
// CR LF) as the program takes it: code page 437 bytes (a character the code
// page lacks becomes '?', a NUL or a broken sequence is dropped) with every
// line end one LF.
std::string paste_text_of(std::string_view bytes);

}  // namespace plat
