#include "editor/io/disk_stamp.h"

#include <sys/stat.h>

namespace jex {

namespace {

disk_stamp stamp_from(const struct stat& st) {
    disk_stamp s;
    s.present = true;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modified_seconds = st.st_mtim.tv_sec;
    s.modified_nanoseconds = st.st_mtim.tv_nsec;
    return s;
}

}  // namespace

disk_stamp stamp_of_descriptor(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? stamp_from(st) : disk_stamp{};
}

disk_stamp stamp_of(const std::string& name) {
    struct stat st;
    return stat(name.c_str(), &st) == 0 ? stamp_from(st) : disk_stamp{};
}

bool same_stamp(const disk_stamp& a, const disk_stamp& b) {
    if (!a.present || !b.present) return a.present == b.present;
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           a.modified_seconds == b.modified_seconds && a.modified_nanoseconds == b.modified_nanoseconds;
}

bool changed_on_disk(const std::string& name, const disk_stamp& read) {
    disk_stamp now = stamp_of(name);
    return now.present && !same_stamp(now, read);
}

}  // namespace jex
