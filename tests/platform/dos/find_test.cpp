#include "platform/dos/find.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <set>

#include "platform/dos/attributes.h"
#include "support/temp_dir.h"

namespace {

TEST(dos_wildcards, MatchAsDosDoesIgnoringCase) {
    struct case_t {
        const char* mask;
        const char* name;
        bool match;
    } cases[] = {
        {"*.*", "LIST.TXT", true},
        {"*.*", "LIST", true},
        {"*.*", "archive.tar.gz", true},
        {"*.TXT", "cd1.txt", true},
        {"*.TXT", "cd1.txt.bak", false},
        {"*.TXT", "TXT", false},
        {"*.FNK", "a.fnk", true},
        {"CD?.TXT", "CD1.TXT", true},
        {"CD?.TXT", "CD.TXT", true},
        {"CD?.TXT", "CD12.TXT", false},
        {"*", "anything.at.all", true},
        {"LIST.", "LIST", true},
        {"*.", "LIST", true},
        {"*.", "LIST.TXT", false},
        {"jex*", "JEX_MAIN.CPP", true},
        {"?", "", true},
        {"a*b", "axxb", true},
        {"a*b", "axxc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " ~ " + c.name);
        EXPECT_EQ(plat::wildcard_match(c.mask, c.name), c.match);
    }
}

TEST(dos_find, FindsMatchingFilesAndDirectoriesOnlyWhenAskedFor) {
    testing_support::temp_dir dir;
    testing_support::write_file(dir.file("a.txt"), "x");
    testing_support::write_file(dir.file("B.TXT"), "yy");
    testing_support::write_file(dir.file("c.doc"), "z");
    mkdir(dir.file("sub.txt").c_str(), 0755);

    auto names = [&](std::uint16_t attrib) {
        std::set<std::string> found;
        plat::find_data fd;
        for (int r = plat::find_first(dir.path() + "/*.TXT", attrib, fd); r == 0; r = plat::find_next(fd))
            found.insert(fd.found.name);
        return found;
    };
    EXPECT_EQ(names(0), (std::set<std::string>{"a.txt", "B.TXT"}));
    EXPECT_EQ(names(plat::attr_directory), (std::set<std::string>{"a.txt", "B.TXT", "sub.txt"}));

    plat::find_data fd;
    EXPECT_EQ(plat::find_first(dir.path() + "/*.xyz", 0, fd), plat::dos_no_more_files);
    EXPECT_EQ(plat::find_first(dir.path() + "/missing/*.*", 0, fd), plat::dos_path_not_found);
}

TEST(dos_attributes, ReadOnlyIsTheWritePermissionAndArchiveReadsAsSet) {
    testing_support::temp_dir dir;
    std::string f = dir.file("f.txt");
    testing_support::write_file(f, "x");
    chmod(f.c_str(), 0644);
    std::uint16_t a = 0;
    ASSERT_EQ(plat::get_file_attributes(f.c_str(), &a), 0);
    EXPECT_EQ(a, plat::attr_archive);

    ASSERT_EQ(plat::set_file_attributes(f.c_str(), plat::attr_archive | plat::attr_read_only), 0);
    struct stat st;
    stat(f.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0222, 0u);
    plat::get_file_attributes(f.c_str(), &a);
    EXPECT_EQ(a, plat::attr_archive | plat::attr_read_only);

    ASSERT_EQ(plat::set_file_attributes(f.c_str(), plat::attr_archive), 0);
    stat(f.c_str(), &st);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);

    EXPECT_EQ(plat::get_file_attributes(dir.file("none").c_str(), &a), plat::dos_file_not_found);
    EXPECT_EQ(plat::get_file_attributes(dir.file("nodir/none").c_str(), &a), plat::dos_path_not_found);
    EXPECT_EQ(plat::get_file_attributes(dir.file("f.txt/none").c_str(), &a), plat::dos_path_not_found);
}

TEST(dos_attributes, HiddenAndSystemAreKeptWhereTheFileSystemAllows) {
    testing_support::temp_dir dir;
    std::string f = dir.file("f.txt");
    testing_support::write_file(f, "x");
    int r = plat::set_file_attributes(f.c_str(), plat::attr_hidden | plat::attr_system);
    std::uint16_t a = 0;
    plat::get_file_attributes(f.c_str(), &a);
    if (r == 0) {
        EXPECT_EQ(a, plat::attr_hidden | plat::attr_system);
    } else {
        // Without extended attributes the change fails and nothing changes.
        EXPECT_EQ(a, plat::attr_archive);
    }
}

}  // namespace
