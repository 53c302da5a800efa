// Text printed on a terminal outside the program's screen: control bytes
// made visible, everything printable kept.
#include "platform/dos/console.h"

#include <gtest/gtest.h>

namespace {

TEST(visible_text, control_bytes_and_broken_utf8_are_shown_as_hex_and_letters_stay) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"plain name.txt", "plain name.txt"},
        {"a\x1b]2;title\x07z", "a\\x1b]2;title\\x07z"},  // the terminal's title
        {"tab\there\nnew\r\x7f", "tab\\x09here\\x0anew\\x0d\\x7f"},
        {"d:\\fenk\\fenk", "d:\\fenk\\fenk"},
        {"caf\xc3\xa9 \xc3\x84rger \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xc3\x84rger \xe2\x82\xac \xf0\x9f\x98\x80"},
        {"c1 \xc2\x9b" "31m", "c1 \\xc2\\x9b31m"},  // CSI as a UTF-8 C1 control
        {"lone \x9b" "31m", "lone \\x9b31m"},        // and as an 8-bit byte
        {"cut \xe2\x82", "cut \\xe2\\x82"},
        {"overlong \xc0\xaf \xe0\x80\xaf", "overlong \\xc0\\xaf \\xe0\\x80\\xaf"},
        {"surrogate \xed\xa0\x80", "surrogate \\xed\\xa0\\x80"},
        {"nbsp \xc2\xa0.", "nbsp \xc2\xa0."},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::visible_text(c.text), c.shown) << c.text;
    EXPECT_EQ(plat::visible_text(std::string_view("nul\0x", 5)), "nul\\x00x");
}

}  // namespace
