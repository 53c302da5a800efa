// A POSIX access ACL as the kernel keeps it (the extended attribute
// system.posix_acl_access), for tests of what a replaced file keeps: owner
// rw-, user 1234 rw-, owning group r--, mask rw-, others r--. Its mode reads
// rw-rw-r-- (the group bits show the mask), while the group may only read.
#pragma once
#include <sys/xattr.h>

#include <cstdint>
#include <string>

namespace testing_support {

inline std::string sample_access_acl() {
    std::string acl;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) acl += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(2, 4);  // version
    struct entry {
        std::uint16_t tag, perm;
        std::uint32_t id;
    } entries[] = {{0x01, 6, 0xFFFFFFFF}, {0x02, 6, 1234}, {0x04, 4, 0xFFFFFFFF}, {0x10, 6, 0xFFFFFFFF},
                   {0x20, 4, 0xFFFFFFFF}};
    for (const entry& e : entries) {
        put(e.tag, 2);
        put(e.perm, 2);
        put(e.id, 4);
    }
    return acl;
}

inline const char* const access_acl_name = "system.posix_acl_access";

// The file's access ACL bytes ("" when it has none).
inline std::string access_acl_of(const std::string& path) {
    char buf[256];
    ssize_t n = getxattr(path.c_str(), access_acl_name, buf, sizeof buf);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

// False when the file system takes no ACL.
inline bool set_access_acl(const std::string& path, const std::string& acl) {
    return setxattr(path.c_str(), access_acl_name, acl.data(), acl.size(), 0) == 0;
}

}  // namespace testing_support
