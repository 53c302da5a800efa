#include "installer/verified_copy.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "support/temp_dir.h"

using installer::copy_outcome;
using installer::copy_verified;
using testing_support::read_file;
using testing_support::write_file;

namespace {

class verified_copy_test : public ::testing::Test {
protected:
    std::string f(const char* name) const { return dir_.file(name); }
    testing_support::temp_dir dir_;
};

TEST_F(verified_copy_test, CopiesAllBytesOverAnOldCopyAndLeavesNoTemporaryFile) {
    std::string big(300000, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 1000);
    write_file(f("src"), big);
    write_file(f("dst"), "old and longer than nothing");
    auto r = copy_verified(f("src"), f("dst"), "src", "X:\\dst");
    EXPECT_EQ(r.outcome, copy_outcome::copied);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(read_file(f("dst")), big);
    EXPECT_TRUE(installer::same_contents(f("src"), f("dst")));
    auto entries = std::distance(std::filesystem::directory_iterator(dir_.path()), {});
    EXPECT_EQ(entries, 2);
}

TEST_F(verified_copy_test, TheSameFileUnderAnotherNameIsNotCopiedOntoItself) {
    write_file(f("src"), "only copy");
    ASSERT_EQ(link(f("src").c_str(), f("hard").c_str()), 0);
    ASSERT_EQ(symlink(f("src").c_str(), f("soft").c_str()), 0);
    for (const char* target : {"src", "hard", "soft"}) {
        auto r = copy_verified(f("src"), f(target), "src", "X:\\dst");
        EXPECT_EQ(r.outcome, copy_outcome::same_file) << target;
        EXPECT_EQ(r.message, "File cannot be copied onto itself - src");
    }
    EXPECT_EQ(read_file(f("src")), "only copy");
}

TEST_F(verified_copy_test, ContentsDifferBySizeOrByABytes) {
    write_file(f("a"), "abcdef");
    write_file(f("b"), "abcdeg");
    write_file(f("c"), "abcde");
    EXPECT_FALSE(installer::same_contents(f("a"), f("b")));
    EXPECT_FALSE(installer::same_contents(f("a"), f("c")));
    EXPECT_FALSE(installer::same_contents(f("a"), f("missing")));
    EXPECT_TRUE(installer::same_contents(f("a"), f("a")));
}

}  // namespace
