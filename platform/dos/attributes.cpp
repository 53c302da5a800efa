#include "platform/dos/attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/dos/paths.h"

namespace plat {

namespace {

constexpr const char* xattr_name = "user.DOSATTRIB";
constexpr std::uint16_t stored_bits = attr_hidden | attr_system | attr_archive;

int error_from_errno(int e) {
    switch (e) {
        case ENOENT: return dos_file_not_found;
        case ENOTDIR: return dos_path_not_found;
        default: return dos_access_denied;
    }
}

// The stored hidden/system/archive bits, or -1 when the file carries none.
int read_stored_bits(const char* path) {
    char value[32];
    ssize_t n = getxattr(path, xattr_name, value, sizeof value - 1);
    if (n <= 0) return -1;
    value[n] = '\0';
    char* end = nullptr;
    long bits = std::strtol(value, &end, 0);
    if (end == value) return -1;
    return static_cast<int>(bits) & stored_bits;
}

// As DOS tells them apart: a missing file in an existing directory is "file
// not found", a missing directory on the way is "path not found".
int missing_error(const char* path) {
    std::string dir(directory_part(path));
    return dir.empty() || is_directory(dir) ? dos_file_not_found : dos_path_not_found;
}

}  // namespace

int get_file_attributes(const char* path, std::uint16_t* attr) {
    struct stat st;
    if (stat(path, &st) != 0) return errno == ENOENT ? missing_error(path) : error_from_errno(errno);
    std::uint16_t a = 0;
    if (S_ISDIR(st.st_mode)) a |= attr_directory;
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) a |= attr_read_only;
    int stored = read_stored_bits(path);
    if (stored >= 0)
        a |= static_cast<std::uint16_t>(stored);
    else if (S_ISREG(st.st_mode))
        a |= attr_archive;
    *attr = a;
    return dos_ok;
}

int set_file_attributes(const char* path, std::uint16_t attr) {
    struct stat st;
    if (stat(path, &st) != 0) return error_from_errno(errno);
    mode_t mode = st.st_mode & 07777;
    if (attr & attr_read_only)
        mode &= ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH);
    else if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        mode |= S_IWUSR;
    bool mode_changes = mode != (st.st_mode & 07777);
    bool gains_write = (mode & S_IWUSR) && !(st.st_mode & S_IWUSR);
    // Write permission first when it is given back, so the stored bits can be set.
    if (mode_changes && gains_write && chmod(path, mode) != 0) return error_from_errno(errno);
    std::uint16_t wanted = attr & stored_bits;
    // Nothing to store when the file would read back the same without a value.
    bool default_reads_same = S_ISREG(st.st_mode) ? wanted == attr_archive : wanted == 0;
    if (read_stored_bits(path) >= 0 || !default_reads_same) {
        char value[16];
        std::snprintf(value, sizeof value, "0x%x", static_cast<unsigned>(wanted));
        if (setxattr(path, xattr_name, value, std::char_traits<char>::length(value), 0) != 0) return dos_access_denied;
    }
    if (mode_changes && !gains_write && chmod(path, mode) != 0) return error_from_errno(errno);
    return dos_ok;
}

}  // namespace plat
