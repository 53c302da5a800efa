#include "platform/pc/key_names.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/pc/shift_states.h"

namespace {

using plat::keystroke_for_char;
using plat::keystroke_from_name;

using namespace shift_states;

std::string hex(std::uint16_t code, std::uint8_t shift) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%04X/0x%02X", code, shift);
    return buf;
}

// An empty optional becomes "none", which can't equal a formatted keystroke, so a name that isn't
// recognised fails its comparison with readable text.
std::string hex(const std::optional<plat::keystroke>& k) { return k ? hex(k->code, k->shift) : std::string("none"); }

TEST(key_names, NameTheBiosKeystrokesOfAUsEnhancedKeyboard) {
    struct name_case {
        const char* name;
        std::uint16_t code;
        std::uint8_t shift;
    } cases[] = {
        {"F1", 0x3B00, N},
        {"F10", 0x4400, N},
        {"F11", 0x8500, N},
        {"F12", 0x8600, N},
        {"Shift-F5", 0x5800, S},
        {"Ctrl-F9", 0x6600, C},
        {"Alt-F5", 0x6C00, A},
        {"Alt-F10", 0x7100, A},
        {"Shift-F12", 0x8800, S},
        {"Ctrl-F12", 0x8A00, C},
        {"Alt-F12", 0x8C00, A},
        {"Alt-B", 0x3000, A},
        {"Alt-b", 0x3000, A},
        {"Ctrl-A", 0x1E01, C},
        {"Ctrl-z", 0x2C1A, C},
        {"Shift-Ctrl-Right", 0x74E0, SC},
        {"Ctrl-Shift-Right", 0x74E0, SC},
        {"Shift-Ctrl-Left", 0x73E0, SC},
        {"Shift-Ctrl-End", 0x75E0, SC},
        {"Shift-Ctrl-PgDn", 0x76E0, SC},
        {"Shift-Alt-1", 0x7800, SA},
        {"Alt-Shift-3", 0x7A00, SA},
        {"Alt-!", 0x7800, SA},
        {"Alt-0", 0x8100, A},
        {"Alt-1", 0x7800, A},
        {"Enter", 0x1C0D, N},
        {"Shift-Enter", 0x1C0D, S},
        {"Ctrl-Enter", 0x1C0A, C},
        {"Alt-Enter", 0x1C00, A},
        {"Keypad-Enter", 0xE00D, N},
        {"Ctrl-Keypad-Enter", 0xE00A, C},
        {"Esc", 0x011B, N},
        {"Shift-Esc", 0x011B, S},
        {"Ctrl-Esc", 0x011B, C},
        {"Alt-Esc", 0x0100, A},
        {"Ctrl-[", 0x1A1B, C},
        {"Tab", 0x0F09, N},
        {"Shift-Tab", 0x0F00, S},
        {"Ctrl-Tab", 0x9400, C},
        {"Ctrl-I", 0x1709, C},
        {"Ctrl-M", 0x320D, C},
        {"Ctrl-J", 0x240A, C},
        {"Backspace", 0x0E08, N},
        {"Shift-Backspace", 0x0E08, S},
        {"Ctrl-Backspace", 0x0E7F, C},
        {"Ctrl-H", 0x2308, C},
        {"Up", 0x48E0, N},
        {"Down", 0x50E0, N},
        {"Left", 0x4BE0, N},
        {"Right", 0x4DE0, N},
        {"Home", 0x47E0, N},
        {"End", 0x4FE0, N},
        {"PgUp", 0x49E0, N},
        {"PgDn", 0x51E0, N},
        {"Ins", 0x52E0, N},
        {"Del", 0x53E0, N},
        {"Grey-Up", 0x48E0, N},
        {"Ctrl-Left", 0x73E0, C},
        {"Ctrl-Right", 0x74E0, C},
        {"Ctrl-Up", 0x8DE0, C},
        {"Ctrl-Down", 0x91E0, C},
        {"Ctrl-Home", 0x77E0, C},
        {"Ctrl-End", 0x75E0, C},
        {"Ctrl-PgUp", 0x84E0, C},
        {"Ctrl-PgDn", 0x76E0, C},
        {"Ctrl-Del", 0x93E0, C},
        {"Ctrl-Ins", 0x92E0, C},
        {"Alt-Up", 0x9800, A},
        {"Alt-Down", 0xA000, A},
        {"Alt-Left", 0x9B00, A},
        {"Alt-Right", 0x9D00, A},
        {"Alt-Del", 0xA300, A},
        {"Keypad-Up", 0x4800, N},
        {"Keypad-Down", 0x5000, N},
        {"Keypad-Left", 0x4B00, N},
        {"Keypad-Right", 0x4D00, N},
        {"Keypad-Home", 0x4700, N},
        {"Keypad-End", 0x4F00, N},
        {"Keypad-PgUp", 0x4900, N},
        {"Keypad-PgDn", 0x5100, N},
        {"Keypad-Ins", 0x5200, N},
        {"Keypad-Del", 0x5300, N},
        {"Keypad-5", 0x4C00, N},
        {"Ctrl-Keypad-5", 0x8F00, C},
        {"Ctrl-Keypad-Left", 0x7300, C},
        {"Shift-Keypad-Up", 0x4800, S},
        {"Grey-Minus", 0x4A2D, N},
        {"Grey-Plus", 0x4E2B, N},
        {"Ctrl-Keypad-Minus", 0x8E00, C},
        {"Ctrl-Keypad-Plus", 0x9000, C},
        {"Ctrl-Grey-Minus", 0x8E00, C},
        {"Alt-Grey-Plus", 0x4E00, A},
        {"Grey-Star", 0x372A, N},
        {"Grey-Slash", 0xE02F, N},
        {"NumLockOff-Grey-Minus", 0x4A2D, 0},
        {"NumLockOff-Grey-Plus", 0x4E2B, 0},
        {"Space", 0x3920, N},
        {"Ctrl-Space", 0x3920, C},
        {"Alt-Minus", 0x8200, A},
        {"Alt--", 0x8200, A},
        {"Alt-Equals", 0x8300, A},
        {"Alt-=", 0x8300, A},
        {"Alt-Comma", 0x3300, A},
        {"Alt-,", 0x3300, A},
        {"Alt-Period", 0x3400, A},
        {"Alt-.", 0x3400, A},
        {"Alt-Slash", 0x3500, A},
        {"Alt-/", 0x3500, A},
        {"Ctrl-Backslash", 0x2B1C, C},
        {"Ctrl-\\", 0x2B1C, C},
        {"Ctrl-]", 0x1B1D, C},
        {"Ctrl-^", 0x071E, SC},
        {"Ctrl-6", 0x071E, C},
        {"Ctrl-_", 0x0C1F, SC},
        {"Ctrl-2", 0x0300, C},
        {"a", 0x1E61, N},
        {"A", 0x1E41, S},
        {"%", 0x0625, S},
        {"-", 0x0C2D, N},
        {"Shift-a", 0x1E41, S},
        {"enter", 0x1C0D, N},
        {"ctrl-alt-x", 0x2D00, C | A},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(keystroke_from_name(c.name)), hex(c.code, c.shift));
    }
}

TEST(key_names, NamesWithoutAKeystrokeAreRefused) {
    for (const char* name : {"", "Foo", "Shift-", "Ctrl-1", "Ctrl-;", "Alt-Keypad-5", "F13", "Hyper-A", "Ctrl-Ctrl",
                             "é", "Grey-F1", "Keypad-Q"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(keystroke_from_name(name).has_value());
    }
}

TEST(key_names, TypingACharacter) {
    struct char_case {
        unsigned char ch;
        std::uint16_t code;
        std::uint8_t shift;
    } cases[] = {
        {'a', 0x1E61, N},  {'Z', 0x2C5A, S},  {'1', 0x0231, N},  {'!', 0x0221, S},  {' ', 0x3920, N},
        {'~', 0x297E, S},  {'"', 0x2822, S},  {'\\', 0x2B5C, N}, {'|', 0x2B7C, S},  {'?', 0x353F, S},
        {0x82, 0x0082, N}, {0xFF, 0x00FF, N}, {0x01, 0x0001, N}, {'\n', 0x000A, N},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.ch));
        EXPECT_EQ(hex(keystroke_for_char(c.ch)), hex(c.code, c.shift));
    }
    EXPECT_FALSE(keystroke_for_char(0).has_value());
}

}  // namespace
