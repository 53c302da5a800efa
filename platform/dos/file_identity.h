// What a file keeps when a new one takes its place: owner, group, extended
// attributes (the ACL among them) and permission bits, copied from the old
// file to the new one before the rename.
#pragma once
#include <sys/stat.h>

#include <string>

namespace plat {

// Gives the new file behind `fd` the owner, group, extended attributes and
// permission bits of the old file at `old_path` (`old` its stat), as far as
// the system lets this user. The owner comes first (a change of owner clears
// the set-user-ID bits), the mode last (after an ACL it sets the ACL's mask
// again as it was).
void copy_file_identity(const std::string& old_path, const struct stat& old, int fd);

}  // namespace plat
