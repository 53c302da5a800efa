#include "platform/dos/file_identity.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace plat {

void copy_file_identity(const std::string& old_path, const struct stat& old, int fd) {
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
        int ignored = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        (void)ignored;
    }
    ssize_t size = listxattr(old_path.c_str(), nullptr, 0);
    if (size > 0) {
        std::vector<char> names(static_cast<std::size_t>(size));
        size = listxattr(old_path.c_str(), names.data(), names.size());
        for (ssize_t i = 0; i < size;) {
            const char* attr = names.data() + i;
            ssize_t value_size = getxattr(old_path.c_str(), attr, nullptr, 0);
            if (value_size >= 0) {
                std::vector<char> value(static_cast<std::size_t>(value_size) + 1);
                value_size = getxattr(old_path.c_str(), attr, value.data(), value.size());
                if (value_size >= 0) fsetxattr(fd, attr, value.data(), static_cast<std::size_t>(value_size), 0);
            }
            i += static_cast<ssize_t>(std::char_traits<char>::length(attr)) + 1;
        }
    }
    fchmod(fd, old.st_mode & 07777);
}

}  // namespace plat
