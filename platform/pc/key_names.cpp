/*
 * Translates key names from scripts, and single characters, into BIOS keystrokes.
 * keystroke_from_name strips modifier prefixes with take_prefix, lets base_key find the key for
 * what is left, and has bios_code work out the code. keystroke_for_char skips names and goes
 * straight from a character to its key. A name or combination without a keystroke gives an empty
 * result.
 */
#include "platform/pc/key_names.h"

#include <array>
#include <cctype>

#include "platform/pc/bios_keys.h"

namespace plat {

namespace {

struct named_key {
    std::string_view name;
    pc_key key;
    int num_lock = -1;  // keypad digit keys: 0 for their cursor forms
};

// Names are matched without regard to case. "Keypad-" names the keypad's
// keys in their Num Lock off (cursor) forms; the plain cursor names are the
// grey keys.
// clang-format off
constexpr std::array<named_key, 63> named_keys{{
    {"F1", pc_key::f1}, {"F2", pc_key::f2}, {"F3", pc_key::f3}, {"F4", pc_key::f4},
    {"F5", pc_key::f5}, {"F6", pc_key::f6}, {"F7", pc_key::f7}, {"F8", pc_key::f8},
    {"F9", pc_key::f9}, {"F10", pc_key::f10}, {"F11", pc_key::f11}, {"F12", pc_key::f12},
    {"Esc", pc_key::esc}, {"Escape", pc_key::esc},
    {"Enter", pc_key::enter}, {"Return", pc_key::enter},
    {"Tab", pc_key::tab}, {"Backspace", pc_key::backspace},
    {"Space", typewriter_key(' ')},
    {"Minus", typewriter_key('-')}, {"Equals", typewriter_key('=')},
    {"Comma", typewriter_key(',')}, {"Period", typewriter_key('.')},
    {"Slash", typewriter_key('/')}, {"Backslash", typewriter_key('\\')},
    {"Semicolon", typewriter_key(';')}, {"Quote", typewriter_key('\'')},
    {"Backquote", typewriter_key('`')},
    {"LeftBracket", typewriter_key('[')}, {"RightBracket", typewriter_key(']')},
    {"Up", pc_key::up}, {"Down", pc_key::down}, {"Left", pc_key::left}, {"Right", pc_key::right},
    {"Home", pc_key::home}, {"End", pc_key::end}, {"PgUp", pc_key::page_up},
    {"PgDn", pc_key::page_down}, {"Ins", pc_key::insert}, {"Del", pc_key::del},
    {"Keypad-Up", pc_key::pad_8, 0}, {"Keypad-Down", pc_key::pad_2, 0},
    {"Keypad-Left", pc_key::pad_4, 0}, {"Keypad-Right", pc_key::pad_6, 0},
    {"Keypad-Home", pc_key::pad_7, 0}, {"Keypad-End", pc_key::pad_1, 0},
    {"Keypad-PgUp", pc_key::pad_9, 0}, {"Keypad-PgDn", pc_key::pad_3, 0},
    {"Keypad-Ins", pc_key::pad_0, 0}, {"Keypad-Del", pc_key::pad_decimal, 0},
    {"Keypad-5", pc_key::pad_5, 0},
    {"Keypad-Enter", pc_key::pad_enter},
    {"Grey-Minus", pc_key::pad_minus}, {"Keypad-Minus", pc_key::pad_minus},
    {"Grey-Plus", pc_key::pad_plus}, {"Keypad-Plus", pc_key::pad_plus},
    {"Grey-Star", pc_key::pad_star}, {"Keypad-Star", pc_key::pad_star},
    {"Grey-Slash", pc_key::pad_slash}, {"Keypad-Slash", pc_key::pad_slash},
    {"Grey-Enter", pc_key::pad_enter},
}};
// clang-format on

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Removes prefix from the front of s, ignoring case, and returns true; otherwise s is left as it
// was, so callers can try the next prefix.
bool take_prefix(std::string_view& s, std::string_view prefix) {
    // A prefix needs something after it: "Alt--" is Alt with the minus key.
    if (s.size() <= prefix.size() || !same_name(s.substr(0, prefix.size()), prefix)) return false;
    s.remove_prefix(prefix.size());
    return true;
}

// The key a name stands for, with the Shift the name itself implies and the keypad form it asks
// for (-1 for none).
struct key_choice {
    pc_key key;
    unsigned mods = 0;
    int num_lock = -1;
};

// mods holds the prefixes already taken; it only decides whether a capital letter implies Shift.
std::optional<key_choice> base_key(std::string_view name, unsigned mods) {
    if (name.size() == 1) {
        char c = name[0];
        auto typed = key_for_ascii(c);
        if (!typed) return std::nullopt;
        // A letter named with Ctrl or Alt names the key, whatever its case.
        bool letter = std::isalpha(static_cast<unsigned char>(c)) != 0;
        // "A" alone adds Shift, "Alt-B" does not, and "Alt-!" does because '!' is no letter. A
        // Shift written as a prefix is kept by the caller either way.
        bool shift = typed->shift && !(letter && (mods & (mod_ctrl | mod_alt)));
        return key_choice{typed->key, shift ? unsigned{mod_shift} : 0u, -1};
    }
    // "Grey-Up" and the like: the plain cursor names already are grey keys.
    std::string_view plain = name;
    // Works on a copy, because names like "Grey-Minus" must reach the last loop whole. There
    // "Minus" matches the typewriter key, which lies outside insert to right, so the search goes
    // on and finds pad_minus under the full name.
    if (take_prefix(plain, "Grey-")) {
        for (const auto& k : named_keys)
            if (same_name(k.name, plain) && k.key >= pc_key::insert && k.key <= pc_key::right)
                return key_choice{k.key, 0, -1};
    }
    for (const auto& k : named_keys)
        if (same_name(k.name, name)) return key_choice{k.key, 0, k.num_lock};
    return std::nullopt;
}

}  // namespace

std::optional<keystroke> keystroke_from_name(std::string_view name) {
    unsigned mods = 0;
    bool num_lock = true;
    // Each pass takes one prefix, so order and repeats don't matter. "Shift-Alt-1" leaves "1" with
    // both bits set.
    for (;;) {
        if (take_prefix(name, "Shift-"))
            mods |= mod_shift;
        else if (take_prefix(name, "Ctrl-"))
            mods |= mod_ctrl;
        else if (take_prefix(name, "Alt-"))
            mods |= mod_alt;
        else if (take_prefix(name, "NumLockOff-"))
            num_lock = false;
        else
            break;
    }
    auto choice = base_key(name, mods);
    if (!choice) return std::nullopt;
    // Must come before bios_code and the shift state, which both need the implied Shift.
    mods |= choice->mods;
    // For a fixed form the Num Lock value is chosen to cancel Shift: "Shift-Keypad-Up" passes
    // true, which with Shift gives the cursor code 0x4800.
    auto code = bios_code(choice->key, mods, num_lock_for_form(choice->num_lock, mods, num_lock));
    if (!code) return std::nullopt;
    // Uses the Num Lock state from the prefixes, not the one made up for the form, so "Keypad-Up"
    // still reports Num Lock on.
    return keystroke{*code, bios_shift_state(mods, num_lock)};
}

// 'A' gives 0x1E41 with Shift; 0x1B or 0x80 gives the bare character with scan code 0.
std::optional<keystroke> keystroke_for_char(unsigned char ch) {
    if (ch == 0) return std::nullopt;
    if (ch >= 0x20 && ch < 0x7F) {
        auto typed = key_for_ascii(static_cast<char>(ch));
        if (!typed) return std::nullopt;
        return bios_keystroke(typed->key, typed->shift ? unsigned{mod_shift} : 0u, true);
    }
    // Everything else is typed without a scan code, as through Alt and the keypad.
    return keystroke{ch, bios_shift_state(0, true)};
}

}  // namespace plat
