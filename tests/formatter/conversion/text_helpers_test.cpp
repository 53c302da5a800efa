#include "formatter/conversion/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

using namespace fenk;

namespace {

TEST(text_helpers, UpperCaseTouchesOnlyLetters) {
    EXPECT_EQ(upper_case(".fnk "), ".FNK ");
    EXPECT_EQ(upper_case("/home/Me/x\x82"), "/HOME/ME/X\x82");
}

TEST(text_helpers, OutputNamesComeFromTheFileNamePart) {
    struct naming {
        const char* listing;
        const char* mask;
        const char* output_name;
        const char* window_name;
    } cases[] = {
        {"LIST.TXT", ".FNK ", "LIST.FNK", "LIST.FNK "},
        {"/d/lists/cdrom1.txt", ".fnk", "cdrom1.fnk", "/d/lists/cdrom1.FNK"},
        {"cd.1/LIST.TXT", ".FNK ", "LIST.FNK", "cd.1/LIST.FNK "},
        {"./LIST", ".FNK ", "LIST.FNK", "./LIST.FNK "},
        {"../x.y/LIST.", ".FNK ", "LIST.FNK", "../x.y/LIST.FNK "},
        {"LIST.A.B", ".txt  ", "LIST.txt", "LIST.TXT  "},
        {"LIST.TXT", ".a/b", "b", "LIST.A/B"},  // a "/" in the mask cannot reach another directory
        {"LIST.TXT", ".", "LIST.", "LIST."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(output_file_name(c.listing, c.mask), c.output_name) << c.listing;
        EXPECT_EQ(result_window_name(c.listing, c.mask), c.window_name) << c.listing;
    }
}

TEST(text_helpers, OutputPathJoinsWithOneSeparator) {
    EXPECT_EQ(output_file_path("/out", "/d/lists/cdrom1.txt", ".FNK "), "/out/cdrom1.FNK");
    EXPECT_EQ(output_file_path("/out/", "LIST.TXT", ".FNK "), "/out/LIST.FNK");
    EXPECT_EQ(output_file_path("/", "/d/LIST.TXT", ".FNK "), "/LIST.FNK");
    EXPECT_EQ(output_file_path("", "LIST.TXT", ".FNK "), "LIST.FNK");
    std::string deep = "/" + std::string(300, 'd') + "/" + std::string(200, 'n');
    EXPECT_EQ(output_file_path(deep, "x.txt", ".FNK "), deep + "/x.FNK");  // full length kept
}

TEST(text_helpers, WithDot) {
    EXPECT_EQ(with_dot("LIST"), "LIST.");
    EXPECT_EQ(with_dot("LIST."), "LIST.");
    EXPECT_EQ(with_dot("a.b/LIST"), "a.b/LIST.");
    EXPECT_EQ(with_dot("a/L.TXT"), "a/L.TXT");
}

}  // namespace
