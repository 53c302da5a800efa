/*
 * Turns a physical key, the modifiers held and Num Lock into the 16-bit BIOS keystroke code, and
 * finds the key that types an ASCII character. bios_code sends typewriter keys to typewriter_code,
 * which computes letters and looks the rest up; other keys are searched in key_rows, then in
 * pad_rows. bios_keystroke adds the shift byte to that code. The tables are constant and nothing
 * is stored between calls, so calls may come in any order.
 */
#include "platform/pc/bios_keys.h"

#include <array>

namespace plat {

namespace {

// A typewriter key: its characters, scan code and the codes with Ctrl and
// Alt (0: no keystroke). Letters are computed, the rest listed.
struct typewriter_row {
    // Doubles as the key's pc_key value, so lookups compare it directly.
    char plain;
    char shifted;
    std::uint8_t scan;
    // A whole code, not just a character: 0x0300 for Ctrl-2 is a real keystroke whose character is
    // 0, while 0 means none.
    std::uint16_t ctrl;
    std::uint16_t alt;
};

// clang-format off
constexpr std::array<typewriter_row, 22> typewriter_rows{{
    {'1', '!', 0x02, 0, 0x7800},      {'2', '@', 0x03, 0x0300, 0x7900},
    {'3', '#', 0x04, 0, 0x7A00},      {'4', '$', 0x05, 0, 0x7B00},
    {'5', '%', 0x06, 0, 0x7C00},      {'6', '^', 0x07, 0x071E, 0x7D00},
    {'7', '&', 0x08, 0, 0x7E00},      {'8', '*', 0x09, 0, 0x7F00},
    {'9', '(', 0x0A, 0, 0x8000},      {'0', ')', 0x0B, 0, 0x8100},
    {'-', '_', 0x0C, 0x0C1F, 0x8200}, {'=', '+', 0x0D, 0, 0x8300},
    {'[', '{', 0x1A, 0x1A1B, 0x1A00}, {']', '}', 0x1B, 0x1B1D, 0x1B00},
    {';', ':', 0x27, 0, 0x2700},      {'\'', '"', 0x28, 0, 0x2800},
    {'`', '~', 0x29, 0, 0x2900},      {'\\', '|', 0x2B, 0x2B1C, 0x2B00},
    {',', '<', 0x33, 0, 0x3300},      {'.', '>', 0x34, 0, 0x3400},
    {'/', '?', 0x35, 0, 0x3500},      {' ', ' ', 0x39, 0x3920, 0x3920},
}};
// clang-format on

// Scan codes of the letters a-z.
constexpr std::array<std::uint8_t, 26> letter_scans{
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
};

// Any other key: the code plain, with Shift, with Ctrl and with Alt.
struct key_row {
    pc_key key;
    std::uint16_t plain;
    std::uint16_t shifted;
    std::uint16_t ctrl;
    std::uint16_t alt;
};

// The size must match the rows: one too few fails to compile, one too many adds a zeroed row.
constexpr std::array<key_row, 31> key_rows{{
    {pc_key::esc, 0x011B, 0x011B, 0x011B, 0x0100},       {pc_key::backspace, 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {pc_key::tab, 0x0F09, 0x0F00, 0x9400, 0xA500},       {pc_key::enter, 0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {pc_key::f1, 0x3B00, 0x5400, 0x5E00, 0x6800},        {pc_key::f2, 0x3C00, 0x5500, 0x5F00, 0x6900},
    {pc_key::f3, 0x3D00, 0x5600, 0x6000, 0x6A00},        {pc_key::f4, 0x3E00, 0x5700, 0x6100, 0x6B00},
    {pc_key::f5, 0x3F00, 0x5800, 0x6200, 0x6C00},        {pc_key::f6, 0x4000, 0x5900, 0x6300, 0x6D00},
    {pc_key::f7, 0x4100, 0x5A00, 0x6400, 0x6E00},        {pc_key::f8, 0x4200, 0x5B00, 0x6500, 0x6F00},
    {pc_key::f9, 0x4300, 0x5C00, 0x6600, 0x7000},        {pc_key::f10, 0x4400, 0x5D00, 0x6700, 0x7100},
    {pc_key::f11, 0x8500, 0x8700, 0x8900, 0x8B00},       {pc_key::f12, 0x8600, 0x8800, 0x8A00, 0x8C00},
    {pc_key::insert, 0x52E0, 0x52E0, 0x92E0, 0xA200},    {pc_key::del, 0x53E0, 0x53E0, 0x93E0, 0xA300},
    {pc_key::home, 0x47E0, 0x47E0, 0x77E0, 0x9700},      {pc_key::end, 0x4FE0, 0x4FE0, 0x75E0, 0x9F00},
    {pc_key::page_up, 0x49E0, 0x49E0, 0x84E0, 0x9900},   {pc_key::page_down, 0x51E0, 0x51E0, 0x76E0, 0xA100},
    {pc_key::up, 0x48E0, 0x48E0, 0x8DE0, 0x9800},        {pc_key::down, 0x50E0, 0x50E0, 0x91E0, 0xA000},
    {pc_key::left, 0x4BE0, 0x4BE0, 0x73E0, 0x9B00},      {pc_key::right, 0x4DE0, 0x4DE0, 0x74E0, 0x9D00},
    {pc_key::pad_slash, 0xE02F, 0xE02F, 0x9500, 0xA400}, {pc_key::pad_star, 0x372A, 0x372A, 0x9600, 0x3700},
    {pc_key::pad_minus, 0x4A2D, 0x4A2D, 0x8E00, 0x4A00}, {pc_key::pad_plus, 0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {pc_key::pad_enter, 0xE00D, 0xE00D, 0xE00A, 0xA600},
}};

// The keypad's digit keys: scan code, digit, scan code with Ctrl. With Alt
// they enter a character code by its digits and give no keystroke.
struct pad_row {
    pc_key key;
    std::uint8_t scan;
    char digit;
    std::uint8_t ctrl_scan;
};

// clang-format off
constexpr std::array<pad_row, 11> pad_rows{{
    {pc_key::pad_7, 0x47, '7', 0x77}, {pc_key::pad_8, 0x48, '8', 0x8D},
    {pc_key::pad_9, 0x49, '9', 0x84}, {pc_key::pad_4, 0x4B, '4', 0x73},
    {pc_key::pad_5, 0x4C, '5', 0x8F}, {pc_key::pad_6, 0x4D, '6', 0x74},
    {pc_key::pad_1, 0x4F, '1', 0x75}, {pc_key::pad_2, 0x50, '2', 0x91},
    {pc_key::pad_3, 0x51, '3', 0x76}, {pc_key::pad_0, 0x52, '0', 0x92},
    {pc_key::pad_decimal, 0x53, '.', 0x93},
}};
// clang-format on

constexpr std::uint16_t code_of(std::uint8_t scan, unsigned ch) {
    // The mask keeps ch out of the scan byte: scan 0x1E with 'a' (0x61) gives 0x1E61.
    return static_cast<std::uint16_t>(scan << 8 | (ch & 0xFF));
}

// Turns a table's 0 into an empty result, so callers don't take it for a keystroke.
std::optional<std::uint16_t> present(std::uint16_t code) {
    if (code == 0) return std::nullopt;
    return code;
}

// c must be the unshifted character: 'A' or '!' matches nothing here and gives an empty result.
// The order of the tests makes Alt win over Ctrl and Ctrl over Shift.
std::optional<std::uint16_t> typewriter_code(char c, unsigned mods) {
    if (c >= 'a' && c <= 'z') {
        // Relies on letter_scans being in alphabetical order: 'c' is index 2, scan 0x2E.
        std::uint8_t scan = letter_scans[static_cast<std::size_t>(c - 'a')];
        if (mods & mod_alt) return code_of(scan, 0);
        // Ctrl gives characters 1 to 26 by position in the alphabet: Ctrl-C is 0x2E03.
        if (mods & mod_ctrl) return code_of(scan, static_cast<unsigned>(c - 'a' + 1));
        if (mods & mod_shift) return code_of(scan, static_cast<unsigned>(c - 'a' + 'A'));
        return code_of(scan, static_cast<unsigned char>(c));
    }
    for (const auto& row : typewriter_rows) {
        if (row.plain != c) continue;
        if (mods & mod_alt) return present(row.alt);
        if (mods & mod_ctrl) return present(row.ctrl);
        // Shift picks only the character and the scan code stays: '1' gives 0x0231, with Shift
        // 0x0221.
        return code_of(row.scan, static_cast<unsigned char>(mods & mod_shift ? row.shifted : row.plain));
    }
    return std::nullopt;
}

}  // namespace

// The typewriter test comes first because those keys carry their character as their value and have
// no row in the other tables. A key found nowhere gives an empty result.
std::optional<std::uint16_t> bios_code(pc_key key, unsigned mods, bool num_lock) {
    if (is_typewriter_key(key)) return typewriter_code(static_cast<char>(key), mods);
    for (const auto& row : key_rows) {
        if (row.key != key) continue;
        if (mods & mod_alt) return present(row.alt);
        if (mods & mod_ctrl) return present(row.ctrl);
        return mods & mod_shift ? row.shifted : row.plain;
    }
    for (const auto& row : pad_rows) {
        if (row.key != key) continue;
        if (mods & mod_alt) return std::nullopt;
        // Ctrl is tested before Num Lock matters, so both forms give the same code: Ctrl with
        // pad_7 is 0x7700.
        if (mods & mod_ctrl) return code_of(row.ctrl_scan, 0);
        // Shift reverses Num Lock: pad_7 gives 0x4737 with Num Lock alone, but 0x4700 with Shift
        // as well.
        bool digits = num_lock != ((mods & mod_shift) != 0);
        return code_of(row.scan, digits ? static_cast<unsigned char>(row.digit) : 0u);
    }
    return std::nullopt;
}

// Bits of mods other than these three are ignored. Shift and Ctrl with Num Lock on give 0x02 |
// 0x04 | 0x20 = 0x26.
std::uint8_t bios_shift_state(unsigned mods, bool num_lock) {
    unsigned s = 0;
    if (mods & mod_shift) s |= shift_left;
    if (mods & mod_ctrl) s |= shift_ctrl;
    if (mods & mod_alt) s |= shift_alt;
    if (num_lock) s |= shift_num_lock;
    return static_cast<std::uint8_t>(s);
}

std::optional<keystroke> bios_keystroke(pc_key key, unsigned mods, bool num_lock) {
    auto code = bios_code(key, mods, num_lock);
    if (!code) return std::nullopt;
    return keystroke{*code, bios_shift_state(mods, num_lock)};
}

// Works backwards through the same tables: '!' gives the key '1' with Shift. Characters no row
// lists, such as control codes, give an empty result.
std::optional<typed_key> key_for_ascii(char ch) {
    if (ch >= 'a' && ch <= 'z') return typed_key{typewriter_key(ch), false};
    if (ch >= 'A' && ch <= 'Z') return typed_key{typewriter_key(static_cast<char>(ch - 'A' + 'a')), true};
    for (const auto& row : typewriter_rows) {
        // Tested before the shifted column so that space, which has the same character in both, is
        // reported without Shift.
        if (row.plain == ch) return typed_key{typewriter_key(ch), false};
        if (row.shifted == ch) return typed_key{typewriter_key(row.plain), true};
    }
    return std::nullopt;
}

// Takes the high byte of the key's unmodified code: '=' gives 0x0D3D, so 0x0D. A value below 0x100
// that is no unshifted character gives 0.
std::uint8_t typewriter_scan(pc_key key) {
    if (!is_typewriter_key(key)) return 0;
    auto code = typewriter_code(static_cast<char>(key), 0);
    return code ? scan_of(*code) : 0;
}

}  // namespace plat
