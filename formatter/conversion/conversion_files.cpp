#include "formatter/conversion/conversion_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/paths.h"

namespace fenk {

namespace {

file_id id_from(const struct stat& st) { return {st.st_dev, st.st_ino, true}; }

int open_retrying(const char* path, int flags, mode_t mode = 0) {
    int fd;
    do {
        fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

plat::unique_fd open_for_reading(const std::string& path) {
    plat::unique_fd fd(open_retrying(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat st;
    if (fd && fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
        fd.reset();
        errno = EISDIR;
    }
    return fd;
}

}  // namespace

file_id id_of(int fd) {
    struct stat st;
    return fstat(fd, &st) == 0 ? id_from(st) : file_id{};
}

file_id id_of(const std::string& path, bool follow_links) {
    struct stat st;
    int rc = follow_links ? stat(path.c_str(), &st) : lstat(path.c_str(), &st);
    return rc == 0 ? id_from(st) : file_id{};
}

plat::unique_fd open_listing(const std::string& name) {
    // "LIST." is the file LIST, as on DOS where the two are one name; a file
    // really named "LIST." is taken only when there is no LIST.
    std::string_view base = plat::base_name(name);
    bool dot_only_at_end = base.size() > 1 && base.back() == '.' && base.find('.') == base.size() - 1;
    if (dot_only_at_end) {
        plat::unique_fd fd = open_for_reading(name.substr(0, name.size() - 1));
        if (fd || errno != ENOENT) return fd;
    }
    return open_for_reading(name);
}

plat::unique_fd create_work_file(const char* name) {
    if (::unlink(name) != 0 && errno != ENOENT) return {};
    return plat::unique_fd(
        open_retrying(name, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
}

plat::unique_fd reopen_work_file(const char* name, const file_id& created) {
    plat::unique_fd fd(open_retrying(name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (fd && !id_of(fd.get()).same_as(created)) fd.reset();
    return fd;
}

output_clash check_conversion_files(const std::string& output_path, const file_id& listing) {
    file_id amain = id_of(amain_name, false);
    file_id adesc = id_of(adesc_name, false);
    if (listing.same_as(amain) || listing.same_as(adesc)) return output_clash::listing_is_work_file;

    file_id output = id_of(output_path, true);
    if (output.same_as(listing)) return output_clash::output_is_listing;
    if (output.same_as(amain) || output.same_as(adesc)) return output_clash::output_is_work_file;

    // The work files need not exist yet: compare the directory and the name.
    std::string_view base = plat::base_name(output_path);
    if (base == amain_name || base == adesc_name) {
        std::string dir(plat::directory_part(output_path));
        if (dir.empty()) dir.push_back('.');
        if (id_of(dir, true).same_as(id_of(".", true))) return output_clash::output_is_work_file;
    }
    return output_clash::none;
}

output_result create_output_file(const std::string& path, const file_id& listing, const file_id& amain,
                                 const file_id& adesc, plat::unique_fd& out, bool& to_be_cut) {
    to_be_cut = false;
    // Opened without truncating first, so that a file that turns out to be
    // the listing or a work file (through a link, or a name that a
    // case-blind file system takes for one) keeps its contents.
    plat::unique_fd fd(open_retrying(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd) return output_result::cannot_create;
    struct stat st;
    if (fstat(fd.get(), &st) != 0) return output_result::cannot_create;
    file_id id = id_from(st);
    if (id.same_as(listing)) return output_result::output_is_listing;
    if (id.same_as(amain) || id.same_as(adesc)) return output_result::output_is_work_file;
    if (S_ISREG(st.st_mode) && st.st_size > 0) to_be_cut = true;
    out = std::move(fd);
    return output_result::ok;
}

}  // namespace fenk
