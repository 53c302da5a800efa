#include "platform/dos/file_identity.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "platform/util/unique_fd.h"
#include "support/access_acl.h"
#include "support/temp_dir.h"

namespace {

using namespace testing_support;

TEST(FileIdentity, TheNewFileGetsTheOldOnesAclAttributesModeAndOwner) {
    temp_dir dir;
    const std::string old_path = dir.file("old"), new_path = dir.file("new");
    write_file(old_path, "old");
    ASSERT_EQ(chmod(old_path.c_str(), 0640), 0);
    const std::string acl = sample_access_acl();
    if (!set_access_acl(old_path, acl)) GTEST_SKIP() << "no ACLs on " << dir.path();
    ASSERT_EQ(setxattr(old_path.c_str(), "user.note", "kept", 4, 0), 0);
    bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(old_path.c_str(), 1234, 4321), 0);
    }
    struct stat old;
    ASSERT_EQ(stat(old_path.c_str(), &old), 0);

    plat::unique_fd fd(open(new_path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    ASSERT_TRUE(fd);
    plat::copy_file_identity(old_path, old, fd.get());

    EXPECT_EQ(access_acl_of(new_path), acl);  // the group still only reads
    char note[8] = {};
    EXPECT_EQ(getxattr(new_path.c_str(), "user.note", note, sizeof note), 4);
    EXPECT_STREQ(note, "kept");
    struct stat now;
    ASSERT_EQ(fstat(fd.get(), &now), 0);
    EXPECT_EQ(now.st_mode & 07777, old.st_mode & 07777);
    if (root) {
        EXPECT_EQ(now.st_uid, 1234u);
        EXPECT_EQ(now.st_gid, 4321u);
    }
}

}  // namespace
