#include "platform/terminal/input_decoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "platform/pc/shift_states.h"

namespace {

using plat::decode_input;
using plat::decoder_state;
using plat::input_event;

using namespace shift_states;

struct key_case {
    std::string bytes;
    std::uint16_t code;
    std::uint8_t shift;
};

std::string shown(std::string_view bytes) {
    std::string out;
    // The loop variable is unsigned so that bytes from 0x80 up compare as 128 to 255; as a
    // negative char they would print sign-extended.
    for (unsigned char c : bytes) {
        if (c == 0x1B) {
            out += "ESC ";
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X ", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string hex(std::uint16_t code, std::uint8_t shift) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "0x%04X/0x%02X", code, shift);
    return buf;
}

// Each case, decoded whole with a fresh state, gives exactly its keystroke.
void expect_keys(const std::vector<key_case>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.bytes));
        // A fresh state starts with Num Lock on, which is why unmodified keys in the tables expect
        // N.
        decoder_state st;
        auto r = decode_input(c.bytes, true, st);
        EXPECT_EQ(r.consumed, c.bytes.size());
        ASSERT_EQ(r.events.size(), 1u);
        ASSERT_EQ(r.events[0].kind, input_event::type::key);
        EXPECT_EQ(hex(r.events[0].key.code, r.events[0].key.shift), hex(c.code, c.shift));
    }
}

// Decodes with flush on, so nothing may be left over. Calls that share one st see the Num Lock and
// button state the earlier ones left. The check is an EXPECT because ASSERT can't be used in a
// function that returns a value.
std::vector<input_event> decode_all(std::string_view bytes, decoder_state& st) {
    auto r = decode_input(bytes, true, st);
    EXPECT_EQ(r.consumed, bytes.size());
    return r.events;
}

// Letters whose Alt combination the editor binds, with their scan codes.
struct letter_scan {
    char letter;
    std::uint8_t scan;
};
// clang-format off
const letter_scan alt_letters[] = {
    {'a', 0x1E}, {'b', 0x30}, {'c', 0x2E}, {'d', 0x20}, {'e', 0x12}, {'f', 0x21}, {'g', 0x22},
    {'h', 0x23}, {'i', 0x17}, {'j', 0x24}, {'k', 0x25}, {'l', 0x26}, {'m', 0x32}, {'n', 0x31},
    {'o', 0x18}, {'p', 0x19}, {'q', 0x10}, {'s', 0x1F}, {'t', 0x14}, {'u', 0x16}, {'v', 0x2F},
    {'w', 0x11}, {'x', 0x2D}, {'y', 0x15}, {'z', 0x2C},
};
// clang-format on
// Alt-1 ... Alt-0 and the characters Shift gives on those keys.
const char digit_keys[] = "1234567890";
// Both strings run in step with the scan codes from 0x78: index 0 is 1 and ! at 0x78, index 9 is 0
// and ) at 0x81. Reordering one breaks the loops that use them.
const char shifted_digits[] = "!@#$%^&*()";

TEST(input_decoder, PlainBytes) {
    // clang-format off
    expect_keys({
        {"a", 0x1E61, N}, {"A", 0x1E41, S}, {"%", 0x0625, S}, {" ", 0x3920, N},
        {"-", 0x0C2D, N}, {"=", 0x0D3D, N}, {"~", 0x297E, S}, {"0", 0x0B30, N},
        {"\001", 0x1E01, C}, {"\002", 0x3002, C}, {"\003", 0x2E03, C}, {"\004", 0x2004, C},
        {"\005", 0x1205, C}, {"\006", 0x2106, C}, {"\007", 0x2207, C}, {"\010", 0x2308, C},
        {"\011", 0x0F09, N}, {"\012", 0x240A, C}, {"\015", 0x1C0D, N}, {"\016", 0x310E, C},
        {"\022", 0x1312, C}, {"\023", 0x1F13, C}, {"\024", 0x1414, C}, {"\025", 0x1615, C},
        {"\026", 0x2F16, C}, {"\027", 0x1117, C}, {"\030", 0x2D18, C}, {"\031", 0x1519, C},
        {"\032", 0x2C1A, C}, {"\033", 0x011B, N}, {"\034", 0x2B1C, C}, {"\035", 0x1B1D, C},
        {"\036", 0x071E, C}, {"\037", 0x0C1F, C}, {"\177", 0x0E08, N}, {std::string(1, '\0'), 0x0300, C},
    });
    // clang-format on
}

TEST(input_decoder, LegacySequences) {
    // clang-format off
    expect_keys({
        {"\033[A", 0x48E0, N}, {"\033[B", 0x50E0, N}, {"\033[C", 0x4DE0, N}, {"\033[D", 0x4BE0, N},
        {"\033OA", 0x48E0, N}, {"\033OB", 0x50E0, N}, {"\033OC", 0x4DE0, N}, {"\033OD", 0x4BE0, N},
        {"\033[H", 0x47E0, N}, {"\033[F", 0x4FE0, N}, {"\033OH", 0x47E0, N}, {"\033OF", 0x4FE0, N},
        {"\033[1~", 0x47E0, N}, {"\033[4~", 0x4FE0, N}, {"\033[7~", 0x47E0, N}, {"\033[8~", 0x4FE0, N},
        {"\033[2~", 0x52E0, N}, {"\033[3~", 0x53E0, N}, {"\033[5~", 0x49E0, N}, {"\033[6~", 0x51E0, N},
        {"\033OP", 0x3B00, N}, {"\033OQ", 0x3C00, N}, {"\033OR", 0x3D00, N}, {"\033OS", 0x3E00, N},
        {"\033[11~", 0x3B00, N}, {"\033[12~", 0x3C00, N}, {"\033[13~", 0x3D00, N}, {"\033[14~", 0x3E00, N},
        {"\033[[A", 0x3B00, N}, {"\033[[B", 0x3C00, N}, {"\033[[C", 0x3D00, N}, {"\033[[D", 0x3E00, N},
        {"\033[[E", 0x3F00, N}, {"\033[15~", 0x3F00, N}, {"\033[17~", 0x4000, N}, {"\033[18~", 0x4100, N},
        {"\033[19~", 0x4200, N}, {"\033[20~", 0x4300, N}, {"\033[21~", 0x4400, N}, {"\033[23~", 0x8500, N},
        {"\033[24~", 0x8600, N}, {"\033[Z", 0x0F00, S}, {"\033[E", 0x4C00, N}, {"\033[G", 0x4C00, N},
        // rxvt and the Linux console
        {"\033[25~", 0x5600, S}, {"\033[26~", 0x5700, S}, {"\033[28~", 0x5800, S}, {"\033[29~", 0x5900, S},
        {"\033[31~", 0x5A00, S}, {"\033[32~", 0x5B00, S}, {"\033[33~", 0x5C00, S}, {"\033[34~", 0x5D00, S},
        {"\033[6^", 0x76E0, C}, {"\033[5^", 0x84E0, C}, {"\033[2$", 0x52E0, S}, {"\033Od", 0x73E0, C},
        {"\033Oc", 0x74E0, C}, {"\033[c", 0x4DE0, S},
        // keypad in application mode
        {"\033Om", 0x4A2D, N}, {"\033Ok", 0x4E2B, N}, {"\033OM", 0xE00D, N}, {"\033Ou", 0x4C35, N},
        {"\033Oj", 0x372A, N}, {"\033Oo", 0xE02F, N},
    });
    // clang-format on
}

TEST(input_decoder, XtermModifierParameter) {
    // clang-format off
    expect_keys({
        {"\033[1;6C", 0x74E0, SC}, {"\033[1;6D", 0x73E0, SC}, {"\033[1;5C", 0x74E0, C},
        {"\033[1;5D", 0x73E0, C}, {"\033[6;5~", 0x76E0, C}, {"\033[5;5~", 0x84E0, C},
        {"\033[1;5F", 0x75E0, C}, {"\033[1;5H", 0x77E0, C}, {"\033[1;5B", 0x91E0, C},
        {"\033[1;5A", 0x8DE0, C}, {"\033[1;3C", 0x9D00, A}, {"\033[1;3D", 0x9B00, A},
        {"\033[1;3A", 0x9800, A}, {"\033[1;3B", 0xA000, A}, {"\033[3;5~", 0x93E0, C},
        {"\033[1;6F", 0x75E0, SC}, {"\033[6;6~", 0x76E0, SC}, {"\033[1;5E", 0x8F00, C},
        {"\033[1;2A", 0x48E0, S},
        {"\033[1;5P", 0x5E00, C}, {"\033[1;5Q", 0x5F00, C}, {"\033[13;5~", 0x6000, C},
        {"\033[1;5R", 0x6000, C}, {"\033[1;5S", 0x6100, C}, {"\033[15;5~", 0x6200, C},
        {"\033[17;5~", 0x6300, C}, {"\033[18;5~", 0x6400, C}, {"\033[19;5~", 0x6500, C},
        {"\033[20;5~", 0x6600, C}, {"\033[21;5~", 0x6700, C},
        {"\033[1;2Q", 0x5500, S}, {"\033[1;2S", 0x5700, S}, {"\033[15;2~", 0x5800, S},
        {"\033[17;2~", 0x5900, S}, {"\033[18;2~", 0x5A00, S}, {"\033[19;2~", 0x5B00, S},
        {"\033[20;2~", 0x5C00, S}, {"\033[21;2~", 0x5D00, S},
        {"\033[1;3Q", 0x6900, A}, {"\033[1;3S", 0x6B00, A}, {"\033[15;3~", 0x6C00, A},
        {"\033[17;3~", 0x6D00, A}, {"\033[18;3~", 0x6E00, A}, {"\033[19;3~", 0x6F00, A},
        {"\033[20;3~", 0x7000, A}, {"\033[21;3~", 0x7100, A},
        // SS3 with modifiers, old and new style
        {"\033O5P", 0x5E00, C}, {"\033O1;2R", 0x5600, S}, {"\033O1;3S", 0x6B00, A},
    });
    // clang-format on
}

// xterm's Meta bit (modifier values 9-16, as iTerm2 sends them) is Alt in the
// CSI and SS3 forms of the function keys: each gives what the same
// modifiers with Alt in place of Meta give. kitty's own protocol keeps the
// bit as Super, which the PC keyboard has not.
TEST(input_decoder, XtermMetaIsAlt) {
    const std::string forms[] = {"\033[1;%dA", "\033[1;%dB", "\033[1;%dC", "\033[1;%dD", "\033[1;%dF",
                                 "\033[1;%dH", "\033[1;%dP", "\033[1;%dS", "\033[15;%d~", "\033[6;%d~",
                                 "\033[3;%d~", "\033O%dQ"};
    auto with = [](const std::string& form, int n) {
        char buf[32];
        std::snprintf(buf, sizeof buf, form.c_str(), n);
        return std::string(buf);
    };
    for (const auto& form : forms) {
        for (int n = 9; n <= 16; ++n) {
            std::string meta = with(form, n), alt = with(form, ((n - 9) | 2) + 1);
            SCOPED_TRACE(shown(meta));
            decoder_state a, b;
            auto got = decode_all(meta, a);
            auto want = decode_all(alt, b);
            ASSERT_EQ(got.size(), 1u);
            ASSERT_EQ(want.size(), 1u);
            EXPECT_EQ(hex(got[0].key.code, got[0].key.shift), hex(want[0].key.code, want[0].key.shift));
        }
    }
    expect_keys({{"\033[1;9A", 0x9800, A}, {"\033[1;9C", 0x9D00, A}, {"\033[15;9~", 0x6C00, A}});
    decoder_state st;
    auto super_a = decode_all("\033[97;9u", st);
    ASSERT_EQ(super_a.size(), 1u);
    EXPECT_EQ(super_a[0].key.shift & plat::shift_alt, 0);
}

TEST(input_decoder, ModifyOtherKeys) {
    // clang-format off
    std::vector<key_case> cases = {
        {"\033[27;5;13~", 0x1C0A, C}, {"\033[27;2;13~", 0x1C0D, S}, {"\033[27;5;9~", 0x9400, C},
        {"\033[27;2;9~", 0x0F00, S}, {"\033[27;5;91~", 0x1A1B, C}, {"\033[27;5;93~", 0x1B1D, C},
        {"\033[27;5;92~", 0x2B1C, C}, {"\033[27;5;127~", 0x0E7F, C}, {"\033[27;2;127~", 0x0E08, S},
        {"\033[27;5;105~", 0x1709, C}, {"\033[27;5;109~", 0x320D, C}, {"\033[27;5;104~", 0x2308, C},
        {"\033[27;5;106~", 0x240A, C}, {"\033[27;2;27~", 0x011B, S}, {"\033[27;6;94~", 0x071E, SC},
        {"\033[27;6;95~", 0x0C1F, SC}, {"\033[27;3;45~", 0x8200, A}, {"\033[27;3;61~", 0x8300, A},
        {"\033[27;3;44~", 0x3300, A}, {"\033[27;3;46~", 0x3400, A}, {"\033[27;3;47~", 0x3500, A},
        {"\033[27;6;65~", 0x1E01, SC},
        // the CSI code ; modifiers u form
        {"\033[13;5u", 0x1C0A, C}, {"\033[97;3u", 0x1E00, A}, {"\033[33;4u", 0x7800, SA},
    };
    // clang-format on
    for (const auto& l : alt_letters)
        cases.push_back({"\033[27;3;" + std::to_string(int(l.letter)) + "~", std::uint16_t(l.scan << 8), A});
    for (int i = 0; i < 10; ++i) {
        auto code = std::uint16_t((0x78 + i) << 8);
        cases.push_back({"\033[27;3;" + std::to_string(int(digit_keys[i])) + "~", code, A});
        cases.push_back({"\033[27;4;" + std::to_string(int(shifted_digits[i])) + "~", code, SA});
    }
    expect_keys(cases);
}

// Sequences as kitty sends them with flags 1|2|8|16 and Num Lock on (the 128
// in the modifiers), so every key comes as an escape code.
TEST(input_decoder, KittyKeyboardProtocol) {
    // clang-format off
    std::vector<key_case> cases = {
        {"\033[97;129;97u", 0x1E61, N}, {"\033[97;130;65u", 0x1E41, S}, {"\033[49;130;33u", 0x0221, S},
        {"\033[32;129;32u", 0x3920, N}, {"\033[233;129;233u", 0x0082, N},
        {"\033[97;193;65u", 0x1E41, N},  // Caps Lock: the text says what was typed
        {"\033[13;129u", 0x1C0D, N}, {"\033[13;130u", 0x1C0D, S}, {"\033[13;133u", 0x1C0A, C},
        {"\033[27;129u", 0x011B, N}, {"\033[91;133u", 0x1A1B, C}, {"\033[9;129u", 0x0F09, N},
        {"\033[9;130u", 0x0F00, S}, {"\033[105;133u", 0x1709, C}, {"\033[109;133u", 0x320D, C},
        {"\033[106;133u", 0x240A, C}, {"\033[127;129u", 0x0E08, N}, {"\033[127;130u", 0x0E08, S},
        {"\033[127;133u", 0x0E7F, C}, {"\033[104;133u", 0x2308, C}, {"\033[92;133u", 0x2B1C, C},
        {"\033[93;133u", 0x1B1D, C}, {"\033[54;134u", 0x071E, SC}, {"\033[45;134u", 0x0C1F, SC},
        {"\033[45;131u", 0x8200, A}, {"\033[61;131u", 0x8300, A}, {"\033[44;131u", 0x3300, A},
        {"\033[46;131u", 0x3400, A}, {"\033[47;131u", 0x3500, A},
        {"\033[97:65;130;65u", 0x1E41, S},  // alternate key codes are ignored
        {"\033[97;129:2;97u", 0x1E61, N},   // a repeat counts as a press
        // functional keys in their legacy forms, with kitty's modifiers
        {"\033[1;129A", 0x48E0, N}, {"\033[1;133C", 0x74E0, C}, {"\033[1;134C", 0x74E0, SC},
        {"\033[1;131A", 0x9800, A}, {"\033[6;133~", 0x76E0, C}, {"\033[3;129~", 0x53E0, N},
        {"\033[2;129~", 0x52E0, N}, {"\033[1;129P", 0x3B00, N}, {"\033[13;129~", 0x3D00, N},
        {"\033[15;130~", 0x5800, S}, {"\033[20;133~", 0x6600, C}, {"\033[15;131~", 0x6C00, A},
        {"\033[P", 0x3B00, N}, {"\033[5;129:1~", 0x49E0, N},
        // keypad: digits with Num Lock on, cursor keys with it off
        {"\033[57404;129u", 0x4C35, N}, {"\033[57427u", 0x4C00, 0}, {"\033[57427;5u", 0x8F00, plat::shift_ctrl},
        {"\033[57412;129u", 0x4A2D, N}, {"\033[57412u", 0x4A2D, 0}, {"\033[57413u", 0x4E2B, 0},
        {"\033[57412;133u", 0x8E00, C}, {"\033[57413;133u", 0x9000, C}, {"\033[57414;129u", 0xE00D, N},
        {"\033[57414;133u", 0xE00A, C}, {"\033[57419u", 0x4800, 0}, {"\033[57417;5u", 0x7300, plat::shift_ctrl},
        {"\033[57399;129u", 0x5230, N}, {"\033[57426u", 0x5300, 0}, {"\033[57411;129u", 0x372A, N},
    };
    // clang-format on
    for (const auto& l : alt_letters) {
        cases.push_back({"\033[" + std::to_string(int(l.letter)) + ";131u", std::uint16_t(l.scan << 8), A});
        auto ctrl = std::uint16_t(l.scan << 8 | (l.letter - 'a' + 1));
        cases.push_back({"\033[" + std::to_string(int(l.letter)) + ";133u", ctrl, C});
    }
    for (int i = 0; i < 10; ++i) {
        auto code = std::uint16_t((0x78 + i) << 8);
        cases.push_back({"\033[" + std::to_string(int(digit_keys[i])) + ";131u", code, A});
        cases.push_back({"\033[" + std::to_string(int(digit_keys[i])) + ";132u", code, SA});
    }
    expect_keys(cases);
}

TEST(input_decoder, KittyReleasesAndModifierKeysGiveNothing) {
    for (std::string bytes : {"\033[97;129:3u", "\033[1;129:3A", "\033[15;129:3~", "\033[57441;130u", "\033[57360;129u",
                              "\033[57415;129u", "\033[57376;129u"}) {
        SCOPED_TRACE(shown(bytes));
        decoder_state st;
        EXPECT_TRUE(decode_all(bytes, st).empty());
    }
}

TEST(input_decoder, KittyNumLockBitIsTracked) {
    decoder_state st;
    auto ev = decode_all("\033[57412u", st);  // grey minus, Num Lock off
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].key, (plat::keystroke{0x4A2D, 0}));
    EXPECT_FALSE(st.num_lock);
    // a legacy key without the bit leaves the state as it is
    ev = decode_all("\033[1;5C-", st);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].key.shift, plat::shift_ctrl);
    EXPECT_EQ(ev[1].key, (plat::keystroke{0x0C2D, 0}));
    ev = decode_all("\033[1;133A", st);  // a modified key reporting Num Lock turns it back on
    EXPECT_TRUE(st.num_lock);
    ev = decode_all("\033[97u\033[57413;129u", st);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].key, (plat::keystroke{0x1E61, 0}));
    EXPECT_EQ(ev[1].key, (plat::keystroke{0x4E2B, N}));
    EXPECT_TRUE(st.num_lock);
}

TEST(input_decoder, EscPrefixAddsAlt) {
    // clang-format off
    std::vector<key_case> cases = {
        {"\033a", 0x1E00, A}, {"\033A", 0x1E00, SA}, {"\033-", 0x8200, A}, {"\033=", 0x8300, A},
        {"\033,", 0x3300, A}, {"\033.", 0x3400, A}, {"\033/", 0x3500, A}, {"\033\177", 0x0E00, A},
        {"\033\015", 0x1C00, A}, {"\033\033", 0x0100, A}, {"\033\033[A", 0x9800, A},
        {"\033\033[B", 0xA000, A}, {"\033\033[C", 0x9D00, A}, {"\033\033[D", 0x9B00, A},
        {"\033\033OQ", 0x6900, A}, {"\033\033OS", 0x6B00, A}, {"\033\033[15~", 0x6C00, A},
        {"\033\033[17~", 0x6D00, A}, {"\033\033[18~", 0x6E00, A}, {"\033\033[19~", 0x6F00, A},
        {"\033\033[20~", 0x7000, A}, {"\033\033[21~", 0x7100, A}, {"\033\033[1;5C", 0x9D00, 0x2C},
        // Alt-[ , Alt-Shift-O and Alt-] once the Esc timeout has passed
        {"\033[", 0x1A00, A}, {"\033O", 0x1800, SA}, {"\033]", 0x1B00, A}, {"\033P", 0x1900, SA},
    };
    // clang-format on
    for (const auto& l : alt_letters) cases.push_back({std::string("\033") + l.letter, std::uint16_t(l.scan << 8), A});
    for (int i = 0; i < 10; ++i) {
        auto code = std::uint16_t((0x78 + i) << 8);
        cases.push_back({std::string("\033") + digit_keys[i], code, A});
        cases.push_back({std::string("\033") + shifted_digits[i], code, SA});
    }
    expect_keys(cases);
}

TEST(input_decoder, EscFollowedByEscAndAKeyIsEscThenTheKey) {
    decoder_state st;
    auto ev = decode_all("\033\033x", st);
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].key, (plat::keystroke{0x011B, N}));
    EXPECT_EQ(ev[1].key, (plat::keystroke{0x2D00, A}));
}

TEST(input_decoder, Utf8TextBecomesCodePage437WithoutScanCode) {
    decoder_state st;
    auto ev = decode_all(
        "a\xC3\xA9\xE2\x98\xBA\xE2\x82\xAC\xC2\xA0"
        "b",
        st);  // a é ☺ € nbsp b
    std::vector<std::uint16_t> codes;
    for (const auto& e : ev) codes.push_back(e.key.code);
    // € has no code page 437 glyph: it is typed as '?', as a paste has it
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{0x1E61, 0x0082, 0x0001, 0x003F, 0x00FF, 0x3062}));
    ev = decode_all("\xF0\x9F\x98\x80\033[101;1;8364u", st);  // an emoji; kitty's text of a key: €
    codes.clear();
    for (const auto& e : ev) codes.push_back(e.key.code);
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{0x003F, 0x003F}));
    // invalid UTF-8 is dropped without taking the next character with it
    ev = decode_all("\xFF\x80\xC3x\xED\xA0\x80\xE0\x80\x80y", st);
    codes.clear();
    for (const auto& e : ev) codes.push_back(e.key.code);
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{0x2D78, 0x1579}));
    // Alt with a character that has no key of its own gives nothing
    EXPECT_TRUE(decode_all("\033\xC3\xA9", st).empty());
}

TEST(input_decoder, UnfinishedSequencesWaitForMoreBytes) {
    const std::string sequences[] = {
        "\033",          "\033\033",  "\033[1;5C",    "\033[15;2~",    "\033OP",
        "\033O5P",       "\033[[A",   "\xE2\x98\xBA", "\033[<0;10;5M", "\033[97;129;97u",
        "\033[27;5;13~", "\033[?27u", "\033\033[A",   "\033\xC3\xA9",  "\033]11;rgb:0/0/0\033\\",
        "\033[2$",
    };
    for (const auto& seq : sequences) {
        for (std::size_t n = 1; n < seq.size(); ++n) {
            std::string bytes = "x" + seq.substr(0, n);
            SCOPED_TRACE(shown(bytes));
            decoder_state st;
            auto r = decode_input(bytes, false, st);
            EXPECT_EQ(r.consumed, 1u);
            ASSERT_EQ(r.events.size(), 1u);
            EXPECT_EQ(r.events[0].key.code, 0x2D78);
        }
    }
}

TEST(input_decoder, FlushResolvesWhatIsUnfinished) {
    struct flush_case {
        std::string bytes;
        std::vector<std::uint16_t> codes;
    } cases[] = {
        {"\033", {0x011B}},    {"\033\033", {0x0100}},
        {"\033[", {0x1A00}},   {"\033[1;5", {}},
        {"\033[[", {}},        {"\033O1;", {}},
        {"\xE2\x98", {}},      {"\033P>|x", {0x1900, 0x343E, 0x2B7C, 0x2D78}},
        {"\033]", {0x1B00}},   {"\033\xC3", {}},
        {"\033[2$", {0x52E0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.bytes));
        decoder_state st;
        auto r = decode_input(c.bytes, false, st);
        EXPECT_EQ(r.consumed, 0u);
        EXPECT_TRUE(r.events.empty());
        r = decode_input(c.bytes, true, st);
        EXPECT_EQ(r.consumed, c.bytes.size());
        std::vector<std::uint16_t> codes;
        for (const auto& e : r.events) codes.push_back(e.key.code);
        EXPECT_EQ(codes, c.codes);
    }
}

// The backend keeps what was not consumed and decodes it again with the bytes
// that follow; fed one byte at a time the stream must give the same keys.
TEST(input_decoder, StreamSplitAnywhereGivesTheSameEvents) {
    const std::string stream =
        "ab\033[1;5C\xC3\xA9\033[<0;10;5M\033[<32;12;6M\033[<0;12;6m\033[15;2~\033OP"
        "\033[97;129;97u\033[27;5;13~\033\033[A\033[?27u\033x\033]11;rgb:0/0/0\007z\033[[E";
    decoder_state whole_state;
    auto whole = decode_all(stream, whole_state);
    ASSERT_EQ(whole.size(), 16u);

    decoder_state st;
    std::string pending;
    std::vector<input_event> pieces;
    for (char ch : stream) {
        pending += ch;
        auto r = decode_input(pending, false, st);
        pieces.insert(pieces.end(), r.events.begin(), r.events.end());
        pending.erase(0, r.consumed);
    }
    auto r = decode_input(pending, true, st);
    pieces.insert(pieces.end(), r.events.begin(), r.events.end());
    EXPECT_EQ(pieces, whole);
}

// The stream fed in pieces ending at the given offsets (the rest last), each
// decoded with what the one before left, without a flush until the end.
std::vector<input_event> decode_in_pieces(const std::string& stream, const std::vector<std::size_t>& cuts) {
    decoder_state st;
    std::string pending;
    std::vector<input_event> events;
    std::size_t from = 0;
    // Appends the stream from the last cut up to the new one. A cut below the one before would
    // wrap the unsigned length, so cuts have to ascend.
    auto feed = [&](std::size_t to, bool flush) {
        pending.append(stream, from, to - from);
        from = to;
        auto r = decode_input(pending, flush, st);
        events.insert(events.end(), r.events.begin(), r.events.end());
        pending.erase(0, r.consumed);
    };
    for (std::size_t cut : cuts) feed(cut, false);
    feed(stream.size(), true);
    return events;
}

// Overlong unfinished sequences are dropped by one rule however the input is
// split: one read, random splits, and byte by byte give the same keys.
TEST(input_decoder, OverlongSequencesGiveTheSameKeysHoweverSplit) {
    const std::string long_csi = "\033[" + std::string(300, '1');
    const std::string long_osc = "\033]11;" + std::string(5000, 'x');
    const std::vector<std::string> streams = {
        "a" + long_csi + "mzb",                  // ended by its final byte
        long_csi + ";2" + "\001q",               // cut off by a control byte
        "\033O" + std::string(300, '5') + "Pq",  // SS3 as well
        long_osc + "\007q",                      // a string ended by BEL
        long_osc + "\033\\q",                    // ... by ST
        long_osc + "\033[Aq",                    // ... by a sequence of its own
        long_csi + long_osc + "\033x" + long_csi + "~y",
    };
    std::mt19937 rng(20240611);
    for (const std::string& stream : streams) {
        SCOPED_TRACE(shown(stream.substr(0, 12)) + "... " + std::to_string(stream.size()) + " bytes");
        decoder_state whole_state;
        const std::vector<input_event> whole = decode_all(stream, whole_state);
        EXPECT_FALSE(whole.empty());
        std::vector<std::size_t> every_byte;
        for (std::size_t i = 1; i < stream.size(); ++i) every_byte.push_back(i);
        EXPECT_EQ(decode_in_pieces(stream, every_byte), whole);
        for (int round = 0; round < 50; ++round) {
            std::vector<std::size_t> cuts;
            for (std::size_t at = 0;;) {
                at += 1 + rng() % 700;
                if (at >= stream.size()) break;
                cuts.push_back(at);
            }
            EXPECT_EQ(decode_in_pieces(stream, cuts), whole) << "round " << round;
        }
    }
}

TEST(input_decoder, MousePressDragRelease) {
    decoder_state st;
    struct mouse_case {
        std::string bytes;
        int buttons, row, col;
    } cases[] = {
        {"\033[<0;10;5M", plat::mouse_left, 4, 9},
        {"\033[<32;12;6M", plat::mouse_left, 5, 11},  // dragged
        {"\033[<2;12;6M", plat::mouse_left | plat::mouse_right, 5, 11},
        {"\033[<0;13;6m", plat::mouse_right, 5, 12},
        {"\033[<2;13;6m", 0, 5, 12},
        {"\033[<1;1;1M", plat::mouse_middle, 0, 0},
        {"\033[<1;1;1m", 0, 0, 0},
        {"\033[<35;80;25M", 0, 24, 79},             // moved with no button
        {"\033[<16;3;4M", plat::mouse_left, 3, 2},  // Ctrl held: still the left button
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.bytes));
        auto ev = decode_all(c.bytes, st);
        ASSERT_EQ(ev.size(), 1u);
        EXPECT_EQ(ev[0], plat::mouse_event(c.buttons, c.row, c.col));
        EXPECT_EQ(st.mouse_buttons, c.buttons);
    }
    // the wheel, up and down, with the buttons as they were; sideways and
    // releases give nothing
    auto ev = decode_all("\033[<64;3;4M\033[<65;3;40M\033[<80;1;1M\033[<66;3;4M\033[<67;3;4M\033[<65;3;4m", st);
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0], plat::mouse_event(plat::mouse_left, 3, 2, -1));
    EXPECT_EQ(ev[1], plat::mouse_event(plat::mouse_left, 39, 2, 1));
    EXPECT_EQ(ev[2], plat::mouse_event(plat::mouse_left, 0, 0, -1));  // Ctrl held
    EXPECT_EQ(st.mouse_buttons, plat::mouse_left);
}

TEST(input_decoder, TerminalReplies) {
    decoder_state st;
    auto ev = decode_all("\033[?27u\033[?0u\033[?62;22c", st);
    ASSERT_EQ(ev.size(), 3u);
    for (const auto& e : ev) EXPECT_EQ(e.kind, input_event::type::reply);
    EXPECT_EQ(ev[0].reply, (plat::terminal_reply{plat::terminal_reply_kind::kitty_keyboard_flags, 27}));
    EXPECT_EQ(ev[1].reply, (plat::terminal_reply{plat::terminal_reply_kind::kitty_keyboard_flags, 0}));
    EXPECT_EQ(ev[2].reply.kind, plat::terminal_reply_kind::primary_device_attributes);
}

TEST(input_decoder, UnrecognisedInputIsDroppedAndTheRestDecoded) {
    const std::string garbage[] = {
        "\033[999~",
        "\033[?1;2$y",
        "\033[>1;4000;29c",
        "\033]11;rgb:0000/0000/0000\033\\",
        "\033P>|kitty(0.26)\033\\",
        "\033_Gi=1;OK\033\\",
        "\033[I",
        "\033[O",
        "\033[201~",
        "\033[q",
        "\033[[z",
        "\033Oz",
        "\033[<0;5M",
        "\033[<1;2;3X",
        "\033[1:2:3:4;5;6;7;8z",
        "\033[27;5;1~",
        "\033[;5u",
        "\033[4444444444444444444444~",
        "\033[1 q",
        "\033[1<2A",
        std::string("\033[") + std::string(300, '1') + "~",
    };
    for (const auto& g : garbage) {
        std::string bytes = g + "x";
        SCOPED_TRACE(shown(bytes));
        decoder_state st;
        auto r = decode_input(bytes, false, st);
        EXPECT_EQ(r.consumed, bytes.size());
        ASSERT_EQ(r.events.size(), 1u);
        EXPECT_EQ(r.events[0].key.code, 0x2D78);
    }
}

TEST(input_decoder, OverlongUnfinishedSequenceIsNotWaitedFor) {
    std::string bytes = "\033[" + std::string(300, '1');
    decoder_state st;
    auto r = decode_input(bytes, false, st);
    EXPECT_EQ(r.consumed, bytes.size());
    EXPECT_TRUE(r.events.empty());
}

// A paste fed in pieces, cut at `cuts`, the way reads may split it.
std::vector<input_event> decode_in_pieces(const std::string& bytes, const std::vector<std::size_t>& cuts,
                                          decoder_state& st) {
    // Unlike the overload without a state, this one also flushes inside an open paste. The flag is
    // worked out before the call, so the piece that opens the paste is decoded without that flush
    // and the next one with it.
    std::vector<input_event> events;
    std::string pending;
    std::size_t from = 0;
    std::vector<std::size_t> ends = cuts;
    ends.push_back(bytes.size());
    for (std::size_t end : ends) {
        pending += bytes.substr(from, end - from);
        from = end;
        // A pause longer than the Esc timeout may come inside the paste, and
        // comes after the last piece.
        auto r = decode_input(pending, st.in_paste || end == bytes.size(), st);
        pending.erase(0, r.consumed);
        for (auto& e : r.events) events.push_back(e);
    }
    EXPECT_TRUE(pending.empty());
    return events;
}

TEST(input_decoder, APasteIsOneTextEventHoweverItIsSplit) {
    const std::string paste = "\033[200~one\r\n\ttwo  \rthree\033[201~";
    const std::string bytes = "a" + paste + "b";
    for (std::size_t cut = 1; cut < bytes.size(); ++cut) {
        SCOPED_TRACE(cut);
        decoder_state st;
        auto ev = decode_in_pieces(bytes, {cut}, st);
        ASSERT_EQ(ev.size(), 3u);
        EXPECT_EQ(ev[0].key.code, 0x1E61);
        EXPECT_EQ(ev[1].kind, input_event::type::paste);
        EXPECT_EQ(ev[1].text, "one\n\ttwo  \nthree");
        EXPECT_EQ(ev[2].key.code, 0x3062);
        EXPECT_FALSE(st.in_paste);
    }
    // Escape sequences inside a paste are its text, not keys.
    decoder_state st;
    auto ev = decode_all("\033[200~\033[A\033OP\033[201~", st);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].text, "\x1B[A\x1BOP");
}

TEST(input_decoder, AHugePasteTakesOneEventAndLinearWork) {
    std::string body;
    while (body.size() < (4u << 20)) body += "line of a large paste, with\ttabs \r";
    const std::string bytes = "\033[200~" + body + "\033[201~";
    std::vector<std::size_t> cuts;
    for (std::size_t at = 4096; at < bytes.size(); at += 4096) cuts.push_back(at);
    decoder_state st;
    auto ev = decode_in_pieces(bytes, cuts, st);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].text.size(), body.size());
    EXPECT_EQ(ev[0].text.substr(0, 34), "line of a large paste, with\ttabs \n");
}

TEST(input_decoder, PasteTextBecomesCodePage437WithLineFeeds) {
    struct text_case {
        std::string sent;
        std::string taken;
    } cases[] = {
        {"a\r\nb\rc\nd", "a\nb\nc\nd"},
        {"\r\r\n\n", "\n\n\n"},
        {"caf\xC3\xA9 \xE2\x94\x80", "caf\x82 \xC4"},  // é and ─
        {"\xF0\x9F\x98\x80!", "?!"},                   // no glyph for it
        {std::string("x\0y", 3), "xy"},
        {"\xC3(\xFF\xE2\x94", "("},  // broken sequences
        {"\x01\x1B\x7F", "\x01\x1B\x7F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.sent));
        EXPECT_EQ(shown(plat::paste_text_of(c.sent)), shown(c.taken));
    }
}

TEST(input_decoder, RandomBytesNeverStallOrGiveEmptyKeys) {
    std::mt19937 rng(12345);
    const char alphabet[] = "\033[O;:<?0123456789~uAMmPZ\xC3\xA9\x80\001\177 a";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        int len = static_cast<int>(rng() % 24) + 1;
        for (int i = 0; i < len; ++i) bytes += alphabet[rng() % (sizeof alphabet - 1)];
        SCOPED_TRACE(shown(bytes));
        decoder_state st;
        auto r = decode_input(bytes, true, st);
        ASSERT_EQ(r.consumed, bytes.size());
        for (const auto& e : r.events) {
            if (e.kind == input_event::type::key) {
                EXPECT_NE(e.key.code, 0);
            }
        }
        auto partial = decode_input(bytes, false, st);
        ASSERT_LE(partial.consumed, bytes.size());
    }
}

}  // namespace
