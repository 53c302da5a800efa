// A BIOS keystroke: scan code in the high byte, character in the low byte, with
// the shift state that came with it, and the input events a backend delivers.
#pragma once
#include <cstdint>

namespace plat {

// BIOS shift-state bits (keyboard flags byte at 0040:0017).
enum shift_bit : std::uint8_t {
    shift_right = 0x01,
    shift_left = 0x02,
    shift_ctrl = 0x04,
    shift_alt = 0x08,
    shift_scroll_lock = 0x10,
    shift_num_lock = 0x20,
    shift_caps_lock = 0x40,
    shift_insert = 0x80,
    shift_either = shift_right | shift_left,  // either Shift key held
};

struct keystroke {
    std::uint16_t code = 0;   // scan << 8 | character, as BIOS int 16h fn 10h gives it
    std::uint8_t shift = shift_num_lock;
    bool operator==(const keystroke&) const = default;
};

constexpr std::uint8_t scan_of(std::uint16_t code) { return static_cast<std::uint8_t>(code >> 8); }
constexpr std::uint8_t char_of(std::uint16_t code) { return static_cast<std::uint8_t>(code & 0xFF); }

// Mouse buttons as the mouse driver reports them.
enum mouse_button : int { mouse_left = 1, mouse_right = 2, mouse_middle = 4 };

struct mouse_report {
    int buttons = 0;  // buttons held after this report
    int row = 0;      // 0-based text cells
    int col = 0;
    bool operator==(const mouse_report&) const = default;
};

// Answers of the terminal to the queries sent at start.
enum class terminal_reply_kind { kitty_keyboard_flags, primary_device_attributes };

struct terminal_reply {
    terminal_reply_kind kind = terminal_reply_kind::primary_device_attributes;
    int value = 0;  // the kitty flags for kitty_keyboard_flags
    bool operator==(const terminal_reply&) const = default;
};

struct input_event {
    enum class type { key, mouse, reply } kind = type::key;
    keystroke key{};
    mouse_report mouse{};
    terminal_reply reply{};
    bool operator==(const input_event&) const = default;
};

inline input_event key_event(std::uint16_t code, std::uint8_t shift) {
    input_event e;
    e.kind = input_event::type::key;
    e.key = {code, shift};
    return e;
}
inline input_event mouse_event(int buttons, int row, int col) {
    input_event e;
    e.kind = input_event::type::mouse;
    e.mouse = {buttons, row, col};
    return e;
}

}  // namespace plat
