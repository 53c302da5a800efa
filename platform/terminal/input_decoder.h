// Decodes the bytes a terminal sends into BIOS keystrokes, mouse reports and
// replies to our queries. A pure function: bytes and state in, events out.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/pc/keystroke.h"

namespace plat {

struct decoder_state {
    bool num_lock = true;  // counts as on until the terminal reports otherwise
    int mouse_buttons = 0; // buttons held, as the last mouse report left them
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
decode_result decode_input(std::string_view bytes, bool flush, decoder_state& state);

}  // namespace plat
