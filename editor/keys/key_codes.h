// Key codes: one 16-bit number per key press. Codes below 0x100 are typed
// characters; 0x100 + scan code is a key without a character; a few ranges
// above stand for keys the BIOS reports only through the shift state.
#pragma once

namespace jex {

enum key_code : int {
    key_eof_char = 0x100,       // 0x1A typed without a scan code: never inserted
    key_esc = 0x102,
    key_shift_esc = 0x104,
    key_ctrl_esc = 0x105,
    key_enter = 0x106,
    key_shift_enter = 0x107,
    key_ctrl_enter = 0x108,
    key_backspace = 0x109,
    key_shift_backspace = 0x10A,
    key_ctrl_backspace = 0x10B,
    key_tab = 0x10C,
    key_grey_minus = 0x1A7,     // keypad minus and plus with Num Lock off
    key_grey_plus = 0x1A8,
    key_lf_char = 0x1A9,        // LF typed without a scan code
    key_shift_ctrl_left = 0x1AA,
    key_shift_ctrl_right = 0x1AB,
    key_shift_ctrl_end = 0x1AC,
    key_shift_ctrl_pgdn = 0x1AD,
    key_shift_alt_1 = 0x1AE,    // ... Shift-Alt-0 is 0x1B7
    key_ctrl_char_base = 0x1B8, // + control character 1-31 typed with a scan code
    key_last = 0x1D7,
};

}  // namespace jex
