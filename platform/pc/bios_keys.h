// The US enhanced (101/102-key) PC keyboard as the BIOS reports it through
// int 16h fn 10h: which keystroke each key gives with Shift, Ctrl and Alt.
// Grey keys of the enhanced keyboard keep 0xE0 as their character.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/pc/keystroke.h"

namespace plat {

// Modifiers held with a key. The bits are those of xterm's and kitty's
// modifier parameter (parameter - 1), so a decoded parameter maps directly.
enum key_mod : unsigned { mod_shift = 1, mod_alt = 2, mod_ctrl = 4 };

// A physical key. The typewriter keys (letters, digits, punctuation, space)
// are named by their unshifted US character: typewriter_key('a'),
// typewriter_key('='), typewriter_key(' '). The other keys follow.
enum class pc_key : std::uint16_t {
    esc = 0x100,
    backspace,
    tab,
    enter,
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
    // the grey cursor block between the typewriter keys and the keypad
    insert,
    del,
    home,
    end,
    page_up,
    page_down,
    up,
    down,
    left,
    right,
    // the numeric keypad; the digit keys double as cursor keys (7 Home,
    // 8 Up, 9 PgUp, 4 Left, 6 Right, 1 End, 2 Down, 3 PgDn, 0 Ins, . Del)
    pad_0,
    pad_1,
    pad_2,
    pad_3,
    pad_4,
    pad_5,
    pad_6,
    pad_7,
    pad_8,
    pad_9,
    pad_decimal,
    pad_slash,
    pad_star,
    pad_minus,
    pad_plus,
    pad_enter,
};

constexpr pc_key typewriter_key(char c) { return static_cast<pc_key>(static_cast<unsigned char>(c)); }
constexpr bool is_typewriter_key(pc_key k) { return static_cast<std::uint16_t>(k) < 0x100; }
// The keypad key of digit d (0-9).
constexpr pc_key pad_digit(int d) {
    return static_cast<pc_key>(static_cast<std::uint16_t>(pc_key::pad_0) + static_cast<std::uint16_t>(d));
}

// The keystroke code (scan << 8 | character) key gives with the modifiers
// held, or nothing when the BIOS gives no keystroke for that combination
// (Ctrl-1, Alt with a keypad digit, ...). When several modifiers are held
// Alt comes first, then Ctrl, then Shift, as in the BIOS keyboard handler.
// num_lock chooses the keypad digit keys' forms: digits when Num Lock and
// Shift differ, cursor keys otherwise.
std::optional<std::uint16_t> bios_code(pc_key key, unsigned mods, bool num_lock);
// The num_lock to pass bios_code for a keypad digit key of a fixed form
// (form 1 digits, 0 cursor keys; -1: as Num Lock says).
constexpr bool num_lock_for_form(int form, unsigned mods, bool num_lock) {
    return form < 0 ? num_lock : (form == 1) != ((mods & mod_shift) != 0);
}

// The BIOS shift-state byte for the modifiers held (left Shift stands for
// Shift) and the Num Lock state.
std::uint8_t bios_shift_state(unsigned mods, bool num_lock);

// bios_code and bios_shift_state together.
std::optional<keystroke> bios_keystroke(pc_key key, unsigned mods, bool num_lock);

// The typewriter key that types the printable ASCII character ch (0x20-0x7E)
// on a US keyboard, and whether Shift is needed for it.
struct typed_key {
    pc_key key;
    bool shift;
};
std::optional<typed_key> key_for_ascii(char ch);

// The scan code of a typewriter key (0 for any other key).
std::uint8_t typewriter_scan(pc_key key);

}  // namespace plat
