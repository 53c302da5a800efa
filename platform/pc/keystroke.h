// A BIOS keystroke: scan code in the high byte, character in the low byte, with
// the shift state that came with it, and the input events a backend delivers.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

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
    std::uint16_t code = 0;  // scan << 8 | character, as BIOS int 16h fn 10h gives it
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
    int wheel = 0;  // a turn of the wheel: -1 up, 1 down (buttons as they were)
    bool operator==(const mouse_report&) const = default;
};

// Answers of the terminal to the queries sent at start.
enum class terminal_reply_kind { kitty_keyboard_flags, primary_device_attributes };

struct terminal_reply {
    terminal_reply_kind kind = terminal_reply_kind::primary_device_attributes;
    int value = 0;  // the kitty flags for kitty_keyboard_flags
    bool operator==(const terminal_reply&) const = default;
};

// A terminal's size in cells.
struct terminal_size {
    int rows = 25;
    int cols = 80;
    bool operator==(const terminal_size&) const = default;
};

struct input_event {
    enum class type { key, mouse, reply, paste, resize } kind = type::key;
    keystroke key{};
    mouse_report mouse{};
    terminal_reply reply{};
    std::string text;      // paste: the text, code page 437, lines ended by LF
    terminal_size size{};  // resize: the terminal's new size
    bool operator==(const input_event&) const = default;
};

// Keystrokes no key makes: the news of a paste and of a new terminal size in
// the keyboard queue, in order with the keys around them. Their scan codes
// lie above every key's; their character is 0.
constexpr std::uint8_t paste_scan = 0xFE;
constexpr std::uint8_t resize_scan = 0xFD;
constexpr std::uint8_t mouse_scan = 0xFC;
constexpr std::uint16_t paste_keystroke = paste_scan << 8;
constexpr std::uint16_t resize_keystroke = resize_scan << 8;
constexpr std::uint16_t mouse_keystroke = mouse_scan << 8;

inline input_event key_event(std::uint16_t code, std::uint8_t shift) {
    input_event e;
    e.kind = input_event::type::key;
    e.key = {code, shift};
    return e;
}
inline input_event paste_event(std::string text) {
    input_event e;
    e.kind = input_event::type::paste;
    e.text = std::move(text);
    return e;
}
inline input_event resize_event(int rows, int cols) {
    input_event e;
    e.kind = input_event::type::resize;
    e.size = {rows, cols};
    return e;
}
inline input_event mouse_event(int buttons, int row, int col, int wheel = 0) {
    input_event e;
    e.kind = input_event::type::mouse;
    e.mouse = {buttons, row, col, wheel};
    return e;
}

}  // namespace plat
