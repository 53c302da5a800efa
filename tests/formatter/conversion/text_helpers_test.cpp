#include "formatter/conversion/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(TextHelpers, DeleteFirstOccurrence) {
    struct deletion {
        std::string line, text, result;
    } cases[] = {
        {"abcabc", "bc", "aabc"},
        {"abc", "x", "abc"},
        {"abc", "", "abc"},
        {"abc", "abcd", "abc"},
        {"a\0b\0c"s, "\0c"s, "a\0b"s},  // bytes, not C strings
        {"\xff\x80xy", "\x80", "\xffxy"},
    };
    for (const auto& c : cases) {
        std::string s = c.line;
        delete_first_occurrence(s, c.text);
        EXPECT_EQ(s, c.result);
        std::string raw = c.line;
        raw.resize(delete_first_occurrence(raw.data(), raw.size(), c.text));
        EXPECT_EQ(raw, c.result);
    }
}

TEST(TextHelpers, PathParts) {
    EXPECT_EQ(path_base_name("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(path_base_name("c.txt"), "c.txt");
    EXPECT_EQ(path_base_name("dir/"), "");
    EXPECT_EQ(path_directory_part("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(path_directory_part("c.txt"), "");
}

TEST(TextHelpers, OutputNamesComeFromTheFileNamePart) {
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

TEST(TextHelpers, OutputPathJoinsWithOneSeparator) {
    EXPECT_EQ(output_file_path("/out", "/d/lists/cdrom1.txt", ".FNK "), "/out/cdrom1.FNK");
    EXPECT_EQ(output_file_path("/out/", "LIST.TXT", ".FNK "), "/out/LIST.FNK");
    EXPECT_EQ(output_file_path("/", "/d/LIST.TXT", ".FNK "), "/LIST.FNK");
    EXPECT_EQ(output_file_path("", "LIST.TXT", ".FNK "), "LIST.FNK");
    std::string deep = "/" + std::string(300, 'd') + "/" + std::string(200, 'n');
    EXPECT_EQ(output_file_path(deep, "x.txt", ".FNK "), deep + "/x.FNK");  // full length kept
}

TEST(TextHelpers, WithDot) {
    EXPECT_EQ(with_dot("LIST"), "LIST.");
    EXPECT_EQ(with_dot("LIST."), "LIST.");
    EXPECT_EQ(with_dot("a.b/LIST"), "a.b/LIST.");
    EXPECT_EQ(with_dot("a/L.TXT"), "a/L.TXT");
}

}  // namespace
