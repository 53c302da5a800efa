#include "formatter/conversion/help_text.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"

using namespace fenk;

namespace {

using testing_support::read_file;
using testing_support::temp_dir;
using testing_support::write_file;

TEST(help_text, ScramblingTwiceGivesBackTheTextAcrossBlocks) {
    // More than one 32768-byte block, and every byte value.
    std::string plain;
    for (int i = 0; i < 70000; ++i) plain += static_cast<char>(i * 7 % 256);
    temp_dir dir;
    write_file(dir.file("plain"), plain);
    std::string scrambled;
    ASSERT_EQ(unscramble_help_file(dir.file("plain"), scrambled), help_result::ok);
    ASSERT_EQ(scrambled.size(), plain.size());
    EXPECT_NE(scrambled, plain);
    write_file(dir.file("scrambled"), scrambled);
    std::string back;
    ASSERT_EQ(unscramble_help_file(dir.file("scrambled"), back), help_result::ok);
    EXPECT_EQ(back, plain);
}

TEST(help_text, TheKeyStreamFollowsTheRules) {
    // Byte 0: t = K0*0 ^ K0; byte 1: t = K0'*1 ^ K1 with K0' = K0 + K1.
    help_key_stream ks = help_key_start();
    std::uint8_t k0 = ks.K[0], k1 = ks.K[1], k2 = ks.K[2];
    std::uint8_t bytes[2] = {0, 0};
    scramble_help_bytes(ks, bytes, 2);
    EXPECT_EQ(bytes[0], k0);
    std::uint8_t k0_after = static_cast<std::uint8_t>(k0 + k1);
    EXPECT_EQ(bytes[1], static_cast<std::uint8_t>((k0_after * 1u) ^ k1));
    EXPECT_EQ(ks.K[1], static_cast<std::uint8_t>(k1 + k2));
    EXPECT_EQ(ks.i, 2);
    for (int n = 0; n < 1000; ++n) {
        std::uint8_t b = 0;
        scramble_help_bytes(ks, &b, 1);
        for (auto k : ks.K) ASSERT_NE(k, 0);  // the key never holds a zero byte
    }
}

TEST(help_text, LoadingKeepsEachLineWithoutItsEnd) {
    std::vector<std::string> table;
    load_help_table("first\r\n\r\nthird line\r\nlast without end", table);
    EXPECT_EQ(table, (std::vector<std::string>{"first", "", "third line", "last without end"}));
}

TEST(help_text, TheTableHoldsEightyLines) {
    std::string text;
    for (int i = 0; i < 85; ++i) text += "line " + std::to_string(i) + "\r\n";
    std::vector<std::string> table;
    load_help_table(text, table);
    ASSERT_EQ(table.size(), 80u);
    EXPECT_EQ(table[79], "line 79");
}

TEST(help_text, AMissingOrUnreadableHelpFileIsReported) {
    temp_dir dir;
    std::string plain;
    EXPECT_EQ(unscramble_help_file(dir.file("none"), plain), help_result::help_not_found);
    ASSERT_EQ(mkdir(dir.file("unreadable").c_str(), 0755), 0);
    EXPECT_EQ(unscramble_help_file(dir.file("unreadable"), plain), help_result::help_not_found);
}

TEST(help_text, TheShippedHelpTextFitsTheTableAndPlacesTheSettingsAtLine49) {
    std::string plain;
    ASSERT_EQ(unscramble_help_file(testing_support::binary_dir() + "/bin/help.txt", plain), help_result::ok);
    std::vector<std::string> table;
    load_help_table(plain, table);
    ASSERT_LE(table.size(), 80u);
    ASSERT_GT(table.size(), 49u);
    for (const auto& line : table) EXPECT_LE(line.size(), 76u);
    EXPECT_NE(table[49].find("SESSION DEFAULTS"), std::string::npos);
}

}  // namespace
