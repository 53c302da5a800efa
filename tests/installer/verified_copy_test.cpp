#include "installer/verified_copy.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <iterator>
#include <string>

#include "platform/terminal/signals.h"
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

TEST_F(verified_copy_test, CtrlCDuringACopyTakesTheUnfinishedCopyAlong) {
    ASSERT_EQ(mkdir(f("to").c_str(), 0755), 0);
    auto unfinished = [&] {
        for (const std::string& name : testing_support::names_in(f("to")))
            if (name.rfind(".install-", 0) == 0) return true;
        return false;
    };
    // The interrupt comes once the copy has begun; a copy done before it
    // could come is tried again, larger.
    for (off_t size = off_t{32} << 20; size <= off_t{512} << 20; size *= 2) {
        write_file(f("src"), "");
        ASSERT_EQ(truncate(f("src").c_str(), size), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            plat::install_removal_handlers();
            copy_verified(f("src"), f("to/big"), "big", "to/big");
            _exit(0);
        }
        while (!unfinished() && waitpid(child, nullptr, WNOHANG) == 0) {}
        kill(child, SIGINT);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        std::filesystem::remove(f("to/big"));
        if (WIFEXITED(status)) continue;  // done before the interrupt
        EXPECT_EQ(WTERMSIG(status), SIGINT);
        EXPECT_TRUE(testing_support::names_in(f("to")).empty());
        return;
    }
    GTEST_SKIP() << "every copy was done before it could be interrupted";
}

}  // namespace
