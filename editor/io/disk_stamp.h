// Whether the file under a name is still the one the editor read: its
// device, inode, size and modification time, taken when it was read and
// compared before it is saved.
#pragma once
#include <string>

#include "editor/text/records.h"

namespace jex {

// The file open on fd; not present when fstat fails.
disk_stamp stamp_of_descriptor(int fd);
// The file name refers to (links followed); not present when none does.
disk_stamp stamp_of(const std::string& name);
bool same_stamp(const disk_stamp& a, const disk_stamp& b);
// Whether a file stands under name now that is not the one `read` describes
// (a file that is gone has nothing to lose).
bool changed_on_disk(const std::string& name, const disk_stamp& read);

}  // namespace jex
