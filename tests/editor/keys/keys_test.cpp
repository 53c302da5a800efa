// Keystrokes to key codes, and key codes to commands.
#include <gtest/gtest.h>

#include <set>

#include "editor/editor_state.h"
#include "editor/command_numbers.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/keys/key_map.h"
#include "editor/support/editor_fixture.h"
#include "platform/pc/shift_states.h"

namespace jex_test {
namespace {

using namespace jex;

constexpr std::uint8_t none = shift_states::N;  // Num Lock on, nothing held
constexpr std::uint8_t shift = shift_states::S;
constexpr std::uint8_t ctrl = shift_states::C;
constexpr std::uint8_t alt = shift_states::A;
constexpr std::uint8_t shift_ctrl = shift_states::SC;
constexpr std::uint8_t shift_alt = shift_states::SA;
using shift_states::num_lock_off;

struct keystroke_case {
    const char* name;
    std::uint16_t bios;
    std::uint8_t shift;
    int code;
};

TEST(read_key_test, keystrokes_become_the_key_codes_of_the_keyboard_table) {
    const keystroke_case cases[] = {
        {"a", 0x1E61, none, 'a'},
        {"A", 0x1E41, shift, 'A'},
        {"grey minus, Num Lock on", 0x4A2D, none, '-'},
        {"grey plus, Num Lock on", 0x4E2B, none, '+'},
        {"grey minus, Num Lock off", 0x4A2D, num_lock_off, 0x1A7},
        {"grey plus, Num Lock off", 0x4E2B, num_lock_off, 0x1A8},
        {"F1", 0x3B00, none, 0x13B},
        {"Alt-X", 0x2D00, alt, 0x12D},
        {"Alt-R", 0x1300, alt, 0x113},
        {"grey Up keeps 0xE0", 0x48E0, none, 0x148},
        {"character 0xE0 typed with Alt and the keypad", 0x00E0, none, 0xE0},
        {"Esc", 0x011B, none, 0x102},
        {"Shift-Esc", 0x011B, shift, 0x104},
        {"Ctrl-Esc", 0x011B, ctrl, 0x105},
        {"Enter", 0x1C0D, none, 0x106},
        {"Shift-Enter", 0x1C0D, shift, 0x107},
        {"Ctrl-Enter", 0x1C0A, ctrl, 0x108},
        {"keypad Enter", 0xE00D, none, 0x106},
        {"Ctrl-keypad Enter", 0xE00A, ctrl, 0x108},
        {"Backspace", 0x0E08, none, 0x109},
        {"Shift-Backspace", 0x0E08, shift, 0x10A},
        {"Ctrl-Backspace", 0x0E7F, ctrl, 0x10B},
        {"Tab", 0x0F09, none, 0x10C},
        {"Shift-Tab", 0x0F00, shift, 0x10F},
        {"LF without scan code", 0x000A, none, 0x1A9},
        {"0x1A without scan code", 0x001A, none, 0x100},
        {"0x01 without scan code", 0x0001, none, 0x01},
        {"Ctrl-A", 0x1E01, ctrl, 0x1B9},
        {"Ctrl-Z", 0x2C1A, ctrl, 0x1D2},
        {"Ctrl-[", 0x1A1B, ctrl, 0x1D3},
        {"Ctrl-\\", 0x2B1C, ctrl, 0x1D4},
        {"Ctrl-]", 0x1B1D, ctrl, 0x1D5},
        {"Ctrl-^", 0x071E, shift_ctrl, 0x1D6},
        {"Ctrl-_", 0x0C1F, shift_ctrl, 0x1D7},
        {"Alt-3", 0x7A00, alt, 0x17A},
        {"Shift-Alt-3", 0x7A00, shift_alt, 0x1B0},
        {"Shift-Alt-0", 0x8100, shift_alt, 0x1B7},
        {"Shift-Ctrl-Left", 0x73E0, shift_ctrl, 0x1AA},
        {"Shift-Ctrl-PgDn", 0x76E0, shift_ctrl, 0x1AD},
        {"Shift-F1 stays Shift-F1", 0x5400, shift, 0x154},
    };
    for (const keystroke_case& c : cases)
        EXPECT_EQ(translate_keystroke(c.bios, c.shift), c.code) << c.name;
}

TEST(key_map_test, every_bound_key_gives_its_command_and_every_other_key_none) {
    struct binding_case {
        const char* name;
        std::uint16_t bios;
        std::uint8_t shift;
        int command;
    };
    const binding_case cases[] = {
        {"Alt-H", 0x2300, alt, 1}, {"F1", 0x3B00, none, 1}, {"Ctrl-J", 0x240A, ctrl, 1},
        {"Enter", 0x1C0D, none, 2}, {"LF", 0x000A, none, 2}, {"Ctrl-M", 0x320D, ctrl, 2},
        {"Shift-Enter", 0x1C0D, shift, 3}, {"Ctrl-Enter", 0x1C0A, ctrl, 4},
        {"Down", 0x50E0, none, 5}, {"Ctrl-X", 0x2D18, ctrl, 5},
        {"Up", 0x48E0, none, 6}, {"Ctrl-E", 0x1205, ctrl, 6},
        {"Right", 0x4DE0, none, 7}, {"Ctrl-D", 0x2004, ctrl, 7},
        {"Left", 0x4BE0, none, 8}, {"Ctrl-S", 0x1F13, ctrl, 8},
        {"Shift-Ctrl-Right", 0x74E0, shift_ctrl, 9}, {"Shift-Ctrl-Left", 0x73E0, shift_ctrl, 10},
        {"Ctrl-Right", 0x74E0, ctrl, 11}, {"Ctrl-F", 0x2106, ctrl, 11},
        {"Ctrl-Left", 0x73E0, ctrl, 12}, {"Ctrl-A", 0x1E01, ctrl, 12},
        {"PgDn", 0x51E0, none, 13}, {"Ctrl-C", 0x2E03, ctrl, 13},
        {"PgUp", 0x49E0, none, 14}, {"Ctrl-R", 0x1312, ctrl, 14},
        {"Ctrl-PgDn", 0x76E0, ctrl, 15}, {"Ctrl-PgUp", 0x84E0, ctrl, 16},
        {"Ctrl-End", 0x75E0, ctrl, 17}, {"Ctrl-Home", 0x77E0, ctrl, 18},
        {"End", 0x4FE0, none, 19}, {"Home", 0x47E0, none, 20},
        {"keypad 5", 0x4C00, num_lock_off, 22}, {"Ctrl-keypad 5", 0x8F00, ctrl, 23},
        {"Alt-Right", 0x9D00, alt, 24}, {"Alt-Left", 0x9B00, alt, 25},
        {"Ctrl-Down", 0x91E0, ctrl, 26}, {"grey +", 0x4E2B, num_lock_off, 26}, {"Ctrl-Z", 0x2C1A, ctrl, 26},
        {"Ctrl-Up", 0x8DE0, ctrl, 27}, {"grey -", 0x4A2D, num_lock_off, 27}, {"Ctrl-W", 0x1117, ctrl, 27},
        {"Ctrl-keypad -", 0x8E00, ctrl, 28}, {"Alt-Up", 0x9800, alt, 28},
        {"Ctrl-keypad +", 0x9000, ctrl, 29}, {"Alt-Down", 0xA000, alt, 29},
        {"Ins", 0x52E0, none, 30}, {"Ctrl-V", 0x2F16, ctrl, 30},
        {"Alt-I", 0x1700, alt, 31}, {"Alt-V", 0x2F00, alt, 32}, {"Ctrl-F3", 0x6000, ctrl, 33},
        {"Ctrl-F4", 0x6100, ctrl, 34}, {"Alt-Z", 0x2C00, alt, 35}, {"Ctrl-F2", 0x5F00, ctrl, 36},
        {"Ctrl-F1", 0x5E00, ctrl, 37}, {"Alt-T", 0x1400, alt, 38}, {"Ctrl-F6", 0x6300, ctrl, 39},
        {"Ctrl-F7", 0x6400, ctrl, 40}, {"Ctrl-F8", 0x6500, ctrl, 41},
        {"Alt-F7", 0x6E00, alt, 42}, {"Ctrl-B", 0x3002, ctrl, 42}, {"Alt-N", 0x3100, alt, 43},
        {"Alt-F8", 0x6F00, alt, 44}, {"Alt-F9", 0x7000, alt, 45}, {"Alt-F10", 0x7100, alt, 46},
        {"Tab", 0x0F09, none, 47}, {"Ctrl-I", 0x1709, ctrl, 47}, {"Shift-Tab", 0x0F00, shift, 48},
        {"Ctrl-]", 0x1B1D, ctrl, 49},
        {"Backspace", 0x0E08, none, 50}, {"Shift-Backspace", 0x0E08, shift, 50}, {"Ctrl-H", 0x2308, ctrl, 50},
        {"Del", 0x53E0, none, 51}, {"Ctrl-G", 0x2207, ctrl, 51}, {"Ctrl-Del", 0x93E0, ctrl, 52},
        {"Alt-D", 0x2000, alt, 53}, {"Ctrl-Y", 0x1519, ctrl, 53}, {"Alt--", 0x8200, alt, 54},
        {"Ctrl-T", 0x1414, ctrl, 55}, {"Alt-A", 0x1E00, alt, 56}, {"Ctrl-N", 0x310E, ctrl, 56},
        {"Alt-S", 0x1F00, alt, 57}, {"Alt-J", 0x2400, alt, 58}, {"Alt-=", 0x8300, alt, 59},
        {"Esc", 0x011B, none, 60}, {"Ctrl-[", 0x1A1B, ctrl, 60},
        {"Alt-Y", 0x1500, alt, 62}, {"Ctrl-U", 0x1615, ctrl, 62}, {"Ctrl-F5", 0x6200, ctrl, 63},
        {"Shift-F5", 0x5800, shift, 64}, {"Shift-F6", 0x5900, shift, 65}, {"F5", 0x3F00, none, 66},
        {"Alt-F5", 0x6C00, alt, 67}, {"F6", 0x4000, none, 68}, {"Alt-F6", 0x6D00, alt, 69},
        {"Shift-F7", 0x5A00, shift, 70}, {"Shift-F8", 0x5B00, shift, 71},
        {"Alt-B", 0x3000, alt, 72}, {"Alt-L", 0x2600, alt, 73}, {"Alt-X", 0x2D00, alt, 74},
        {"Alt-U", 0x1600, alt, 75}, {"Alt-F", 0x2100, alt, 76}, {"Alt-C", 0x2E00, alt, 77},
        {"Alt-K", 0x2500, alt, 78}, {"Alt-M", 0x3200, alt, 79}, {"Alt-O", 0x1800, alt, 80},
        {"Alt-G", 0x2200, alt, 81}, {"Alt-W", 0x1100, alt, 82}, {"Alt-P", 0x1900, alt, 83},
        {"Alt-E", 0x1200, alt, 84}, {"Alt-,", 0x3300, alt, 85}, {"Alt-.", 0x3400, alt, 86},
        {"Alt-/", 0x3500, alt, 87},
        {"Shift-F4", 0x5700, shift, 88}, {"F4", 0x3E00, none, 89}, {"F2", 0x3C00, none, 90},
        {"Shift-F2", 0x5500, shift, 91}, {"Alt-F2", 0x6900, alt, 92}, {"Alt-F4", 0x6B00, alt, 93},
        {"Ctrl-\\", 0x2B1C, ctrl, 94},
        {"Shift-F9", 0x5C00, shift, 95}, {"F9", 0x4300, none, 96}, {"F10", 0x4400, none, 97},
        {"Shift-F10", 0x5D00, shift, 98}, {"Ctrl-F9", 0x6600, ctrl, 99}, {"Ctrl-F10", 0x6700, ctrl, 100},
        {"Alt-1", 0x7800, alt, 101}, {"Alt-2", 0x7900, alt, 102}, {"Alt-3", 0x7A00, alt, 103},
        {"Alt-4", 0x7B00, alt, 104}, {"Alt-5", 0x7C00, alt, 105}, {"Alt-6", 0x7D00, alt, 106},
        {"Alt-7", 0x7E00, alt, 107}, {"Alt-8", 0x7F00, alt, 108}, {"Alt-9", 0x8000, alt, 109},
        {"Alt-0", 0x8100, alt, 110},
        {"Shift-Alt-1", 0x7800, shift_alt, 111}, {"Shift-Alt-2", 0x7900, shift_alt, 112},
        {"Shift-Alt-3", 0x7A00, shift_alt, 113}, {"Shift-Alt-4", 0x7B00, shift_alt, 114},
        {"Shift-Alt-5", 0x7C00, shift_alt, 115}, {"Shift-Alt-6", 0x7D00, shift_alt, 116},
        {"Shift-Alt-7", 0x7E00, shift_alt, 117}, {"Shift-Alt-8", 0x7F00, shift_alt, 118},
        {"Shift-Alt-9", 0x8000, shift_alt, 119}, {"Shift-Alt-0", 0x8100, shift_alt, 120},
        {"Alt-Q", 0x1000, alt, 121}, {"F3", 0x3D00, none, 121},
    };
    std::set<int> bound_codes;
    std::set<int> commands;
    for (const binding_case& c : cases) {
        int code = translate_keystroke(c.bios, c.shift);
        EXPECT_EQ(key_to_command(code), c.command) << c.name;
        bound_codes.insert(code);
        commands.insert(c.command);
    }
    for (int code = 0x100; code <= 0x1D7; ++code)
        if (!bound_codes.count(code)) {
            EXPECT_EQ(key_to_command(code), 0) << std::hex << code;
        }
    // Every command has a key except go to line (21) and the second undo line (61).
    for (int command = 1; command < cmd::count; ++command)
        EXPECT_EQ(commands.count(command), command == cmd::goto_line || command == cmd::undo_line_unbound ? 0u : 1u) << command;
    EXPECT_EQ(key_to_command('x'), 0);
    EXPECT_EQ(key_to_command(0xFF), 0);
}

class read_key_headless_test : public editor_test {};

TEST_F(read_key_headless_test, keys_are_read_with_the_shift_state_they_came_with) {
    keys_.key(bios(0x7A00, shift_alt)).key(bios(0x4A2D, num_lock_off)).key(bios(0x1E61));
    EXPECT_EQ(read_key(), 0x1B0);
    EXPECT_EQ(read_key(), 0x1A7);
    EXPECT_EQ(read_key(), 'a');
}

}  // namespace
}  // namespace jex_test
