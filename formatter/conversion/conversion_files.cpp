#include "formatter/conversion/conversion_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/dos/file_identity.h"
#include "platform/dos/paths.h"
#include "platform/terminal/signals.h"

namespace fenk {

namespace {

// The signal removal slots of a conversion's files.
constexpr int amain_slot = 0, adesc_slot = 1, output_slot = 2, private_dir_slot = 3;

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
    // Opening a directory for reading succeeds, so the kind is checked on the descriptor. errno is
    // set after the reset, since closing may change it and open_listing looks at it.
    if (fd && fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) {
        fd.reset();
        errno = EISDIR;
    }
    return fd;
}

}  // namespace

file_id id_of(int fd) {
    struct stat st;
    // A failed call gives an id that is not known and so matches nothing, not even another unknown
    // one; a missing file thus clashes with nothing.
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
    // "LIST." qualifies, "A.B." has an earlier dot and is opened as it stands.
    bool dot_only_at_end = base.size() > 1 && base.back() == '.' && base.find('.') == base.size() - 1;
    if (dot_only_at_end) {
        plat::unique_fd fd = open_for_reading(name.substr(0, name.size() - 1));
        // Only a missing file leads to the second try; another error, such as a denied permission,
        // is passed on.
        if (fd || errno != ENOENT) return fd;
    }
    return open_for_reading(name);
}

std::string work_directory::amain() const { return plat::join_path(dir, amain_name); }
std::string work_directory::adesc() const { return plat::join_path(dir, adesc_name); }

work_directory::~work_directory() {
    if (!is_private) return;
    ::unlink(amain().c_str());
    ::unlink(adesc().c_str());
    ::rmdir(dir.c_str());
    plat::remove_on_signal(private_dir_slot, nullptr);
}

bool lock_work_files(work_directory& work) {
    // A directory this user cannot write holds no work files: each
    // conversion started there takes a private directory of its own.
    if (access(".", W_OK) != 0) return true;
    work.held = plat::unique_fd(open_retrying(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A directory that cannot be opened or locked cannot tell: go on.
    if (!work.held) return true;
    while (flock(work.held.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;
        work.held.reset();
        return false;
    }
    return true;
}

namespace {

// A new work file: what stands under the name goes first (its other names,
// if it has any, keep their text), and nothing is followed.
plat::unique_fd create_work_file(const std::string& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {};
    return plat::unique_fd(
        open_retrying(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
}

// The failure that says the directory itself takes no new file (as opposed
// to a name there that cannot be replaced).
bool directory_refuses(int error) { return error == EACCES || error == EPERM || error == EROFS || error == ENOENT; }

bool make_private_directory(work_directory& work) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = plat::join_path(tmp && *tmp ? tmp : "/tmp", "fenk-work-XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) return false;
    work.dir = plat::absolute_path(name.data());
    work.is_private = true;
    plat::remove_on_signal(private_dir_slot, work.dir.c_str());
    return true;
}

}  // namespace

work_files_made create_work_files(work_directory& work, plat::unique_fd& amain, plat::unique_fd& adesc) {
    amain = create_work_file(work.amain());
    if (!amain && !work.is_private && directory_refuses(errno)) {
        if (!make_private_directory(work)) return work_files_made::nowhere;
        remove_work_files_on_signal(&work);
        amain = create_work_file(work.amain());
    }
    if (!amain) return work_files_made::amain_failed;
    adesc = create_work_file(work.adesc());
    return adesc ? work_files_made::ok : work_files_made::adesc_failed;
}

plat::unique_fd reopen_work_file(const std::string& path, const file_id& created) {
    plat::unique_fd fd(open_retrying(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (fd && !id_of(fd.get()).same_as(created)) fd.reset();
    return fd;
}

std::vector<std::string> leftover_outputs(const std::string& output_path) {
    std::string dir(plat::directory_part(output_path));
    std::string prefix = std::string(plat::base_name(output_path)) + ".fenk-";
    std::vector<std::string> found;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return found;
    while (dirent* e = readdir(d)) {
        std::string_view name = e->d_name;
        if (name.size() == prefix.size() + 6 && name.substr(0, prefix.size()) == prefix)
            found.push_back(plat::join_path(dir.empty() ? "." : dir, std::string(name)));
    }
    closedir(d);
    std::sort(found.begin(), found.end());
    return found;
}

output_clash check_conversion_files(const std::string& output_path, const file_id& listing) {
    // Links are not followed here, because create_work_file removes the link itself and leaves its
    // target alone.
    file_id amain = id_of(amain_name, false);
    file_id adesc = id_of(adesc_name, false);
    if (listing.same_as(amain) || listing.same_as(adesc)) return output_clash::listing_is_work_file;

    file_id output = id_of(output_path, true);
    if (output.same_as(listing)) return output_clash::output_is_listing;
    if (output.same_as(amain) || output.same_as(adesc)) return output_clash::output_is_work_file;

    // The work files need not exist yet: compare the directory and the name.
    std::string_view base = plat::base_name(output_path);
    // This catches a path such as "sub/../amain.fnk", whose directory is the current one under
    // another spelling.
    if (base == amain_name || base == adesc_name) {
        std::string dir(plat::directory_part(output_path));
        if (dir.empty()) dir.push_back('.');
        if (id_of(dir, true).same_as(id_of(".", true))) return output_clash::output_is_work_file;
    }
    return output_clash::none;
}

namespace {


output_result clash_of(const file_id& id, const file_id& listing, const file_id& amain, const file_id& adesc) {
    if (id.same_as(listing)) return output_result::output_is_listing;
    if (id.same_as(amain) || id.same_as(adesc)) return output_result::output_is_work_file;
    return output_result::ok;
}

// When the path is itself a symbolic link, its target is taken, so that the later rename replaces
// the target and the link stays.
std::string resolved(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string r(real);
    std::free(real);
    return r;
}

void forget_output(pending_output& out) {
    plat::remove_on_signal(output_slot, nullptr);
    out.temp_path.clear();
}

}  // namespace

pending_output::~pending_output() {
    fd.reset();
    // Empty after a finished conversion or for output written in place: there is nothing to
    // remove.
    if (temp_path.empty()) return;
    ::unlink(temp_path.c_str());
    forget_output(*this);
}

output_result create_output_file(const std::string& path, const file_id& listing, const file_id& amain,
                                 const file_id& adesc, pending_output& out) {
    out.path = resolved(path);
    struct stat old;
    bool exists = stat(out.path.c_str(), &old) == 0;
    if (exists) {
        output_result clash = clash_of(id_from(old), listing, amain, adesc);
        if (clash != output_result::ok) return clash;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        // A device or a pipe is written as it is.
        out.fd = plat::unique_fd(open_retrying(out.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        return out.fd ? output_result::ok : output_result::cannot_create;
    }
    std::string dir(plat::directory_part(out.path));
    std::string pattern = plat::join_path(dir.empty() ? "." : dir, std::string(plat::base_name(out.path)));
    pattern += ".fenk-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    out.fd = plat::unique_fd(mkostemp(name.data(), O_CLOEXEC));
    if (!out.fd) return output_result::cannot_create;
    out.temp_path.assign(name.data());
    plat::remove_on_signal(output_slot, plat::absolute_path(out.temp_path).c_str());
    if (exists) {
        // The list that takes the old one's name keeps its owner, ACL and
        // attributes (its other hard links, if any, keep the old list).
        plat::copy_file_identity(out.path, old, out.fd.get());
    } else {
        mode_t mask = umask(0);
        umask(mask);
        fchmod(out.fd.get(), 0666 & ~mask);
    }
    return output_result::ok;
}

output_result finish_output_file(pending_output& out, const file_id& listing, const file_id& amain,
                                 const file_id& adesc) {
    if (!out.fd) return output_result::cannot_create;
    // The text must reach the disk before the rename, or a crash could leave the name on an
    // incomplete file. Devices and pipes are not synced.
    bool ok = out.temp_path.empty() || fsync(out.fd.get()) == 0;
    // Closing may report a write error that has not shown up before.
    if (out.fd.close() != 0) ok = false;
    if (!ok) return output_result::cannot_create;
    if (out.temp_path.empty()) return output_result::ok;
    // A name that has come to stand for the listing or a work file meanwhile
    // (a case-blind file system, a new link) is not replaced.
    output_result clash = clash_of(id_of(out.path, true), listing, amain, adesc);
    if (clash != output_result::ok) return clash;
    if (::rename(out.temp_path.c_str(), out.path.c_str()) != 0) return output_result::cannot_create;
    // The temporary name no longer exists, so neither the destructor nor a signal may try to
    // remove it.
    forget_output(out);
    std::string dir(plat::directory_part(out.path));
    plat::unique_fd d(open_retrying(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Syncing the directory makes the rename itself durable; the result is not checked, as the new
    // file is already in place.
    if (d) fsync(d.get());
    return output_result::ok;
}

void remove_work_files_on_signal(const work_directory* work) {
    plat::remove_on_signal(amain_slot, work ? plat::absolute_path(work->amain()).c_str() : nullptr);
    plat::remove_on_signal(adesc_slot, work ? plat::absolute_path(work->adesc()).c_str() : nullptr);
}

}  // namespace fenk
