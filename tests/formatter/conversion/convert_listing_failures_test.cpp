#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "conversion_fixture.h"
#include "formatter/conversion/conversion_progress.h"
#include "formatter/conversion/convert_listing.h"
#include "platform/util/unique_fd.h"
#include "support/access_acl.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

using namespace fenk;

namespace {

using namespace conversion_testing;
using testing_support::file_exists;
using testing_support::read_file;
using testing_support::write_file;

// The default header_bias is -3, so these three lines bring the count to 0 and the first entry
// after them makes it 1.
const std::string header = dos_text({"H1", "H2", "H3"});
// Gives both work files something to hold: A and B go to amain.fnk, the text after the bar to
// adesc.fnk. Converted without trouble it counts 2 and yields "A a" and "B".
const std::string small_listing = header + dos_text({"A", bar_prefix + " a", "B"});

TEST_F(conversion_test, MissingListingIsReportedAndNothingIsWritten) {
    result r = convert_existing("NOPE");
    EXPECT_EQ(r.count, -1);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.errors, " NOPE. - File not found\n");
    EXPECT_FALSE(file_exists(dir.file("NOPE.FNK")));
    EXPECT_FALSE(work_files_left());
}

TEST_F(conversion_test, ADirectoryIsNoListing) {
    std::filesystem::create_directory(dir.file("LIST.TXT"));
    result r = convert_existing("LIST.TXT");
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, " LIST.TXT - File not found\n");
}

TEST_F(conversion_test, OutputDirectoryThatCannotBeWrittenLeavesTheWorkFiles) {
    session_defaults.Write_Path = dir.file("no/such/dir");
    result r = convert(small_listing);
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "    New-write error, try a different Drive/Directory\n");
    EXPECT_EQ(read_file(dir.file("amain.fnk")), header + dos_text({"A", "B"}));
    EXPECT_EQ(read_file(dir.file("adesc.fnk")), dos_text({" a"}));
}

TEST_F(conversion_test, WorkFilesThatCannotBeCreated) {
    std::filesystem::create_directory(dir.file("amain.fnk"));
    result r = convert(small_listing);
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "AMAIN File-write error \n");
    EXPECT_FALSE(r.output_exists);

    std::filesystem::remove(dir.file("amain.fnk"));
    std::filesystem::create_directory(dir.file("adesc.fnk"));
    r = convert(small_listing);
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "ADESC File-write error \n");
    EXPECT_FALSE(r.output_exists);
}

TEST_F(conversion_test, WorkFilesAreCreatedAfreshAndLinksAreNotFollowed) {
    write_file(dir.file("victim"), "keep me");
    write_file(dir.file("old"), "stale work file");
    std::filesystem::create_symlink(dir.file("victim"), dir.file("amain.fnk"));
    std::filesystem::create_hard_link(dir.file("old"), dir.file("adesc.fnk"));
    result r = convert(small_listing);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.output, "A a\r\nB");
    EXPECT_EQ(read_file(dir.file("victim")), "keep me");
    EXPECT_EQ(read_file(dir.file("old")), "stale work file");
    EXPECT_FALSE(work_files_left());
}

TEST_F(conversion_test, OutputThatWouldReplaceTheListingIsRefused) {
    // Converting LIST.FNK again with Write_Mask .FNK into the same directory.
    write_file(dir.file("LIST.FNK"), small_listing);
    result r = convert_existing("LIST.FNK");
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "    Output would replace the listing, change Write_Mask or Write_Path\n");
    EXPECT_EQ(read_file(dir.file("LIST.FNK")), small_listing);
    EXPECT_FALSE(work_files_left());

    // The same file under another name.
    std::filesystem::create_directory(dir.file("out"));
    std::filesystem::create_symlink(dir.file("LIST.FNK"), dir.file("out/LIST.FNK"));
    session_defaults.Write_Path = dir.file("out");
    r = convert_existing("LIST.FNK");
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(read_file(dir.file("LIST.FNK")), small_listing);
}

TEST_F(conversion_test, OutputThatWouldBeAWorkFileIsRefused) {
    session_defaults.Write_Mask = ".fnk";
    write_file(dir.file("amain.txt"), small_listing);
    result r = convert_existing("amain.txt", "amain.fnk");
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "    Output would replace a work file, change Write_Mask or Write_Path\n");
    EXPECT_FALSE(work_files_left());

    // Through a link planted where the output goes.
    session_defaults.Write_Mask = ".FNK ";
    std::filesystem::create_symlink(dir.file("adesc.fnk"), dir.file("LIST.FNK"));
    r = convert(small_listing);
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "    Output would replace a work file, change Write_Mask or Write_Path\n");
}

TEST_F(conversion_test, ListingThatIsAWorkFileIsRefused) {
    write_file(dir.file("amain.fnk"), small_listing);
    session_defaults.Write_Mask = ".out";
    result r = convert_existing("amain.fnk", "amain.out");
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "    Listing is a work file (amain.fnk/adesc.fnk), rename it first\n");
    EXPECT_EQ(read_file(dir.file("amain.fnk")), small_listing);
}

TEST_F(conversion_test, AnotherConversionHereHoldsTheWorkFiles) {
    write_file(dir.file("LIST.FNK"), "an older result\r\n");
    plat::unique_fd other(open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(other);
    ASSERT_EQ(flock(other.get(), LOCK_EX), 0);
    result r = convert(header + dos_text({"A", "B"}));
    EXPECT_EQ(r.count, -1);
    EXPECT_EQ(r.errors, "    Another FENK is converting here (amain.fnk/adesc.fnk in use)\n");
    EXPECT_EQ(r.output, "an older result\r\n");
    EXPECT_FALSE(work_files_left());
    other.reset();
    EXPECT_EQ(convert_existing("LIST.TXT").count, 2);
}

using testing_support::file_size_limit;
using testing_support::names_in;

TEST_F(conversion_test, WriteFailuresAreNeverReportedAsLinesWritten) {
    // Entry lines beyond the limit: amain.fnk cannot take them.
    std::string many_entries = header;
    while (many_entries.size() < 3'000'000) many_entries += std::string(70, 'e') + "\r\n";
    write_file(dir.file("BIG.TXT"), many_entries);
    // Descriptions: each work file stays under the limit, the output does not.
    std::string joined = header;
    for (int i = 0; i < 11'000; ++i)
        joined += "E" + std::string(59, 'e') + "\r\n" + bar_prefix + std::string(55, 'd') + "\r\n";
    write_file(dir.file("JOIN.TXT"), joined);
    // Continuations beyond the limit: adesc.fnk cannot take them.
    std::string many_descriptions = header + "E\r\n";
    while (many_descriptions.size() < 3'000'000) many_descriptions += bar_prefix + std::string(70, 'd') + "\r\n";
    write_file(dir.file("DESC.TXT"), many_descriptions);

    // An older result stays as it was: the new one never took its name.
    write_file(dir.file("JOIN.FNK"), "the older result\r\n");
    result big, join, desc;
    {
        file_size_limit limit(1'000'000);
        big = convert_existing("BIG.TXT", "BIG.FNK");
        join = convert_existing("JOIN.TXT", "JOIN.FNK");
        desc = convert_existing("DESC.TXT", "DESC.FNK");
    }
    EXPECT_EQ(big.count, -1);
    EXPECT_EQ(big.errors, "AMAIN File-write error \n");
    EXPECT_FALSE(big.output_exists);
    EXPECT_EQ(join.count, -1);
    EXPECT_EQ(join.errors, "    New-write error, try a different Drive/Directory\n");
    EXPECT_EQ(join.output, "the older result\r\n");
    // No partial output under any name.
    for (const std::string& name : names_in(dir.path())) EXPECT_EQ(name.find(".fenk-"), std::string::npos) << name;
    EXPECT_EQ(desc.count, -1);
    EXPECT_EQ(desc.errors, "ADESC File-write error \n");
    EXPECT_TRUE(big.failed);
    EXPECT_TRUE(join.failed);
    EXPECT_TRUE(desc.failed);
}

TEST_F(conversion_test, WorkFilesGoToAPrivateDirectoryWhenTheCurrentOneTakesNone) {
    // The current directory is gone (nothing can be made in it, root
    // included); TMPDIR is watched. The listing's continuation table is
    // large enough to move out of memory.
    std::string listing = header;
    std::string expected;
    for (int i = 0; i < 40000; ++i) {
        listing += "E" + std::to_string(i) + "\r\n" + bar_prefix + "d\r\n";
        expected += (i ? "\r\nE" : "E") + std::to_string(i) + "d";
    }
    write_file(dir.file("LIST.TXT"), listing);
    ASSERT_EQ(mkdir(dir.file("tmp").c_str(), 0700), 0);
    ASSERT_EQ(mkdir(dir.file("gone").c_str(), 0700), 0);
    ASSERT_EQ(chdir(dir.file("gone").c_str()), 0);
    ASSERT_EQ(rmdir(dir.file("gone").c_str()), 0);
    const char* before = std::getenv("TMPDIR");
    std::string saved = before ? before : "";
    setenv("TMPDIR", dir.file("tmp").c_str(), 1);
    result r = convert_existing(dir.file("LIST.TXT"));
    // With no temporary directory either, no work file can be made at all.
    setenv("TMPDIR", dir.file("no-such-dir").c_str(), 1);
    result nowhere = convert_existing(dir.file("LIST.TXT"));
    if (before)
        setenv("TMPDIR", saved.c_str(), 1);
    else
        unsetenv("TMPDIR");
    ASSERT_EQ(chdir(dir.path().c_str()), 0);

    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(r.count, 40000);
    EXPECT_TRUE(r.output == expected);
    EXPECT_TRUE(names_in(dir.file("tmp")).empty());  // the private directory went with its files
    EXPECT_TRUE(nowhere.failed);
    EXPECT_EQ(nowhere.errors, "\n Cannot write file\n");
}

TEST_F(conversion_test, WhatAKilledConversionLeftBesideTheOutputIsNamed) {
    write_file(dir.file("LIST.FNK.fenk-Ab12Cd"), "half a list");
    write_file(dir.file("OTHER.FNK.fenk-Ab12Cd"), "another list's");
    result r = convert(small_listing);
    EXPECT_EQ(r.count, 2);
    EXPECT_EQ(r.errors, " " + dir.file("LIST.FNK.fenk-Ab12Cd") + " - left by an interrupted conversion\n");
    // Named, not removed: it may be another FENK's that is still running.
    EXPECT_EQ(read_file(dir.file("LIST.FNK.fenk-Ab12Cd")), "half a list");
}

TEST_F(conversion_test, TheEngineTakesItsSettingsAndReturnsItsFailures) {
    write_file(dir.file("LIST.TXT"), small_listing);
    // The session's record is not read: it would fail and keep every line.
    session_defaults.Write_Path = dir.file("no/such/dir");
    session_defaults.header_bias = 0;
    run_settings settings;
    settings.Write_Path = dir.path();
    conversion_progress quiet(false);
    ::testing::internal::CaptureStderr();
    conversion_result done = convert_listing("LIST.TXT", settings, quiet);
    conversion_result missing = convert_listing("NOPE", settings, quiet);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // nothing said: the caller does that
    EXPECT_EQ(done.count, 2);
    EXPECT_FALSE(done.failed());
    EXPECT_EQ(read_file(dir.file("LIST.FNK")), "A a\r\nB");
    EXPECT_EQ(missing.failure, conversion_failure::listing_not_found);
    EXPECT_EQ(missing.listing, "NOPE.");
}

TEST_F(conversion_test, ANewListKeepsTheOldOnesAclAttributesAndOwner) {
    const std::string list = dir.file("LIST.FNK");
    write_file(list, "the older result\r\n");
    if (!testing_support::set_access_acl(list, testing_support::sample_access_acl()))
        GTEST_SKIP() << "no ACLs on " << dir.path();
    ASSERT_EQ(setxattr(list.c_str(), "user.note", "kept", 4, 0), 0);
    bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(list.c_str(), 1234, 4321), 0);
    }
    // A second name of the old list keeps the old list.
    ASSERT_EQ(link(list.c_str(), dir.file("OLD.FNK").c_str()), 0);
    struct stat before;
    ASSERT_EQ(stat(list.c_str(), &before), 0);

    result r = convert(small_listing);
    EXPECT_EQ(r.output, "A a\r\nB");
    EXPECT_EQ(read_file(dir.file("OLD.FNK")), "the older result\r\n");
    EXPECT_EQ(testing_support::access_acl_of(list), testing_support::sample_access_acl());
    char note[8] = {};
    EXPECT_EQ(getxattr(list.c_str(), "user.note", note, sizeof note), 4);
    struct stat after;
    ASSERT_EQ(stat(list.c_str(), &after), 0);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
}

}  // namespace
