#include "platform/dos/drives.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/dos/paths.h"
#include "support/temp_dir.h"

namespace {

class drives_test : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = std::filesystem::current_path().string();
        mkdir(dir_.file("c").c_str(), 0755);
        mkdir(dir_.file("c/work").c_str(), 0755);
        mkdir(dir_.file("d").c_str(), 0755);
    }
    // The setting is removed before the reset, so the drives no longer follow this test's map.
    void TearDown() override {
        unsetenv(plat::drive_map_setting);
        std::filesystem::current_path(previous_);
        plat::reset_drives();
    }
    void use_map(const std::string& map) {
        setenv(plat::drive_map_setting, map.c_str(), 1);
        plat::reset_drives();
    }
    testing_support::temp_dir dir_;
    std::string previous_;
};

TEST_F(drives_test, TheSettingMapsLettersAndDropsMissingDirectories) {
    use_map("C=" + dir_.file("c") + ";d:=" + dir_.file("d") + ";E=" + dir_.file("nowhere"));
    EXPECT_TRUE(plat::drive_available(3));
    EXPECT_TRUE(plat::drive_available(4));
    EXPECT_FALSE(plat::drive_available(5));
    EXPECT_FALSE(plat::drive_available(26));
    EXPECT_EQ(plat::drive_name(4), "D:");
}

TEST_F(drives_test, TheStartingDriveIsTheLongestMatchAndEachDriveKeepsItsDirectory) {
    std::filesystem::current_path(dir_.file("c/work"));
    use_map("Z=/;C=" + dir_.file("c") + ";D=" + dir_.file("d"));
    EXPECT_EQ(plat::current_drive(), 3);
    EXPECT_EQ(plat::drive_directory(3), dir_.file("c/work"));

    ASSERT_TRUE(plat::set_current_drive(4));
    EXPECT_EQ(plat::current_directory(), dir_.file("d"));
    ASSERT_TRUE(plat::set_current_drive(3));
    EXPECT_EQ(plat::current_directory(), dir_.file("c/work"));
    EXPECT_FALSE(plat::set_current_drive(5));
    EXPECT_EQ(plat::current_drive(), 3);
}

TEST_F(drives_test, TheDriveOfAPathIsTheOneWithTheLongestMatchingRoot) {
    // The longer root has the later letter: scanning A to Z would stop at C.
    struct case_t {
        std::string map;
        std::string cwd;
        int drive;
    } cases[] = {
        {"C=/;D=" + dir_.file("d"), dir_.file("d"), 4},
        {"C=" + dir_.file("c") + ";E=" + dir_.file("c/work"), dir_.file("c/work"), 5},
        {"C=" + dir_.file("c") + ";E=" + dir_.file("c/work"), dir_.file("c"), 3},
        // A root that is only the start of a name holds nothing of it.
        {"C=/;D=" + dir_.file("c/wo"), dir_.file("c/work"), 3},
    };
    mkdir(dir_.file("c/wo").c_str(), 0755);
    for (const case_t& c : cases) {
        std::filesystem::current_path(c.cwd);
        use_map(c.map);
        EXPECT_EQ(plat::current_drive(), c.drive) << c.map << " in " << c.cwd;
        EXPECT_EQ(plat::drive_of_path(c.cwd + "/LIST.TXT"), c.drive) << c.map;
    }
}

TEST_F(drives_test, ByDefaultCIsHomeAndZIsTheRoot) {
    unsetenv(plat::drive_map_setting);
    setenv("HOME", dir_.path().c_str(), 1);
    plat::reset_drives();
    EXPECT_EQ(plat::drive_root(3), dir_.path());
    EXPECT_EQ(plat::drive_root(26), "/");
}

TEST(paths, JoiningNeverDoublesTheSeparator) {
    EXPECT_EQ(plat::join_path("/", "LIST.FNK"), "/LIST.FNK");
    EXPECT_EQ(plat::join_path("/out/", "LIST.FNK"), "/out/LIST.FNK");
    EXPECT_EQ(plat::join_path("/out", "LIST.FNK"), "/out/LIST.FNK");
    EXPECT_EQ(plat::base_name("/a.b/c.d"), "c.d");
    EXPECT_EQ(plat::base_name("c.txt"), "c.txt");
    EXPECT_EQ(plat::base_name("dir/"), "");
    EXPECT_EQ(plat::directory_part("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(plat::directory_part("c.txt"), "");
    EXPECT_EQ(plat::directory_part("../x/y.txt"), "../x/");
    EXPECT_EQ(plat::absolute_path("/a/./b/../c"), "/a/c");
}

}  // namespace
