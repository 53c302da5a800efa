#include "editor/io/safe_replace.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "platform/dos/file_identity.h"
#include "platform/dos/paths.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/waiting_output.h"

namespace jex {

namespace {

constexpr int max_link_depth = 40;

// The directory a path's file is in ("." for a bare name).
std::string directory_of(const std::string& path) {
    std::string dir(plat::directory_part(path));
    return dir.empty() ? std::string(".") : dir;
}

std::string base_of(const std::string& path) { return std::string(plat::base_name(path)); }

// A new, empty file of our own beside path under a name that tells what it
// is: NAME.jex-new (the new text) or NAME.jex-backup (the old text while the
// file is written in place), with .2, .3, ... when an earlier interrupted
// save left one. Made with O_EXCL and without following links; an invalid
// fd when the directory takes no new file.
plat::unique_fd make_temp(const std::string& dir, const std::string& base, const char* what, std::string& path) {
    std::string stem = plat::join_path(dir, base + what);
    for (int n = 1; n < 100; ++n) {
        std::string name = n == 1 ? stem : stem + "." + std::to_string(n);
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
        if (fd >= 0) {
            path = name;
            return plat::unique_fd(fd);
        }
        if (errno != EEXIST) break;
    }
    return plat::unique_fd();
}

std::string home_directory() {
    const char* home = std::getenv("HOME");
    if (home && *home == '/') return home;
    const struct passwd* user = getpwuid(geteuid());
    return user && user->pw_dir && *user->pw_dir == '/' ? std::string(user->pw_dir) : std::string();
}

// The user's state directory for the editor: $XDG_STATE_HOME/jex when that
// is an absolute path, else ~/.local/state/jex. With `make` the missing
// folders are made (0700), and one that is not the user's own is not used.
// "" when there is none.
std::string state_directory(bool make) {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    std::string top = xdg && *xdg == '/' ? std::string(xdg) : std::string();
    if (top.empty()) {
        std::string home = home_directory();
        if (home.empty()) return {};
        top = plat::join_path(plat::join_path(home, ".local"), "state");
    }
    std::string dir = plat::join_path(top, "jex");
    if (make) {
        for (std::size_t slash = dir.find('/', 1); slash != std::string::npos; slash = dir.find('/', slash + 1))
            mkdir(dir.substr(0, slash).c_str(), 0700);
        mkdir(dir.c_str(), 0700);
    }
    struct stat st;
    if (lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || (make && st.st_uid != geteuid())) return {};
    return dir;
}

// The name a file's safe copy takes in the state directory: its base name
// and a hash of its full path, so that files of one name in different
// directories keep apart and the copy is found again from the file.
std::string state_copy_base(const std::string& path) {
    std::string dir = directory_of(path);
    std::string full;
    if (char* real = realpath(dir.c_str(), nullptr)) {
        full = plat::join_path(real, base_of(path));
        std::free(real);
    } else {
        full = plat::absolute_path(path);
    }
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : full) hash = (hash ^ c) * 1099511628211ull;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    std::string base = base_of(path);
    if (base.size() > 200) base.resize(200);
    return base + "." + hex;
}

// Whether the kernel's protected-symlinks rule lets the link at `link` be
// followed: always, unless it stands in a sticky directory that everybody
// may write, where only the user's own links and those of the directory's
// owner are.
bool may_follow(const std::string& link, const struct stat& link_st) {
    struct stat dir;
    if (stat(directory_of(link).c_str(), &dir) != 0) return false;
    constexpr mode_t shared = S_ISVTX | S_IWOTH;
    if ((dir.st_mode & shared) != shared) return true;
    return link_st.st_uid == geteuid() || link_st.st_uid == dir.st_uid;
}

// Whether the new file got the old one's owner and group: a rename would
// otherwise give the file away (or be refused, in a sticky directory).
bool same_owner(int fd, const struct stat& old) {
    struct stat now;
    return fstat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid;
}

mode_t creation_mode() {
    mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool copy_contents(int from, int to) {
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        if (!plat::write_fully(to, buffer, static_cast<std::size_t>(n))) return false;
    }
}

void sync_directory(const std::string& dir) {
    plat::unique_fd d(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d) fsync(d.get());
}

// Puts the text of the safe copy back into path.
bool restore_from_copy(const std::string& copy, const std::string& path) {
    plat::unique_fd from(::open(copy.c_str(), O_RDONLY | O_CLOEXEC));
    plat::unique_fd to(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!from || !to) return false;
    if (!copy_contents(from.get(), to.get())) return false;
    if (fsync(to.get()) != 0) return false;
    return to.close() == 0;
}

}  // namespace

plat::unique_fd create_beside(const std::string& path, const char* what, std::string& created) {
    return make_temp(directory_of(path), base_of(path), what, created);
}

std::vector<std::string> interrupted_save_files(const std::string& name) {
    std::vector<std::string> found;
    const std::string path = resolve_links(name);
    const std::string dir = directory_of(path);
    const std::string base = base_of(path);
    auto look = [&found](const std::string& stem) {
        for (int n = 1; n < 100; ++n) {
            std::string candidate = n == 1 ? stem : stem + "." + std::to_string(n);
            struct stat st;
            if (lstat(candidate.c_str(), &st) != 0) break;
            found.push_back(candidate);
        }
    };
    for (const char* what : {new_suffix, backup_suffix, rescue_suffix}) look(plat::join_path(dir, base + what));
    if (std::string state = state_directory(false); !state.empty())
        look(plat::join_path(state, state_copy_base(path) + backup_suffix));
    return found;
}

std::string resolve_links(const std::string& name, bool* refused) {
    if (refused) *refused = false;
    std::string path = name;
    for (int depth = 0; depth < max_link_depth; ++depth) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        if (!may_follow(path, st)) {
            if (refused) *refused = true;
            return path;
        }
        std::vector<char> target(PATH_MAX + 1);
        ssize_t n = readlink(path.c_str(), target.data(), PATH_MAX);
        if (n <= 0) return path;
        std::string next(target.data(), static_cast<std::size_t>(n));
        path = next.front() == '/' ? next : plat::join_path(directory_of(path), next);
    }
    return path;
}

bool link_refused(const std::string& name) {
    bool refused = false;
    resolve_links(name, &refused);
    return refused;
}

output_file::~output_file() { abandon(); }

int output_file::open(const char* name, bool append) {
    abandon();
    plat::ignore_write_signals();  // a file-size limit fails the write, not the program
    bool refused = false;
    path_ = resolve_links(name, &refused);
    if (refused) {
        errno = EACCES;  // what the kernel says when its own rule refuses a link
        return -1;
    }
    const std::string dir = directory_of(path_);

    if (append) {
        struct stat before;
        bool existed = stat(path_.c_str(), &before) == 0;
        fd_ = plat::open_waiting(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (!fd_) return -1;
        struct stat st;
        if (fstat(fd_.get(), &st) != 0) return -1;
        old_size_ = st.st_size;
        how_ = !S_ISREG(st.st_mode) ? method::device : existed ? method::append : method::new_file;
        return 0;
    }

    struct stat st;
    if (stat(path_.c_str(), &st) != 0) {
        if (errno != ENOENT) return -1;
        // A new file: written under a temporary name, so that no half-written
        // file ever stands under the real one.
        fd_ = make_temp(dir, base_of(path_), new_suffix, temp_path_);
        if (fd_) {
            fchmod(fd_.get(), creation_mode());
            how_ = method::rename_over;
            return 0;
        }
        fd_ = plat::unique_fd(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd_) return -1;
        how_ = method::new_file;
        return 0;
    }

    if (!S_ISREG(st.st_mode)) {
        fd_ = plat::open_waiting(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
        if (!fd_) return -1;
        how_ = method::device;
        return 0;
    }

    // The file must be writable for us, exactly as an ordinary open would
    // require; the probe changes nothing.
    {
        plat::unique_fd probe(::open(path_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (!probe) return -1;
    }

    if (st.st_nlink == 1) {
        fd_ = make_temp(dir, base_of(path_), new_suffix, temp_path_);
        if (fd_) {
            plat::copy_file_identity(path_, st, fd_.get());
            if (same_owner(fd_.get(), st)) {
                how_ = method::rename_over;
                return 0;
            }
            fd_.reset();
            unlink(temp_path_.c_str());
            temp_path_.clear();
        }
    }

    // In place: first a safe copy of the old text, beside it under a name
    // that says what it is until the new text is complete and synced (or,
    // private to the user, in the state directory when the file's directory
    // takes no new files).
    plat::unique_fd old(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!old) return -1;
    plat::unique_fd copy = make_temp(dir, base_of(path_), backup_suffix, copy_path_);
    if (copy) {
        fchmod(copy.get(), st.st_mode & 0777);
    } else {
        const int error = errno;
        const std::string state = state_directory(true);
        if (!state.empty()) copy = make_temp(state, state_copy_base(path_), backup_suffix, copy_path_);
        if (!copy) {
            errno = error;
            return -1;
        }
    }
    if (!copy_contents(old.get(), copy.get()) || fsync(copy.get()) != 0 || copy.close() != 0) {
        drop_copy();
        return -1;
    }
    fd_ = plat::unique_fd(::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!fd_) {
        drop_copy();
        return -1;
    }
    how_ = method::in_place;
    return 0;
}

int output_file::commit() {
    if (how_ == method::none) return -1;
    bool ok = true;
    if (fsync(fd_.get()) != 0 && !(how_ == method::device && (errno == EINVAL || errno == EROFS))) ok = false;
    if (fd_.close() != 0) ok = false;
    if (!ok) {
        const int error = errno;
        abandon();
        errno = error;
        return -1;
    }
    switch (how_) {
        case method::rename_over:
            if (rename(temp_path_.c_str(), path_.c_str()) != 0) {
                const int error = errno;
                abandon();
                errno = error;
                return -1;
            }
            temp_path_.clear();
            sync_directory(directory_of(path_));
            break;
        case method::in_place:
            unlink(copy_path_.c_str());
            copy_path_.clear();
            break;
        case method::new_file:
        case method::append:
        case method::device:
        case method::none: break;
    }
    how_ = method::none;
    return 0;
}

void output_file::drop_copy() {
    const int error = errno;
    unlink(copy_path_.c_str());
    copy_path_.clear();
    errno = error;
}

void output_file::abandon() {
    switch (how_) {
        case method::rename_over:
            fd_.reset();
            if (!temp_path_.empty()) unlink(temp_path_.c_str());
            temp_path_.clear();
            break;
        case method::new_file:
            fd_.reset();
            unlink(path_.c_str());
            break;
        case method::in_place:
            fd_.reset();
            // When the old text cannot be put back, its copy is left in place.
            if (restore_from_copy(copy_path_, path_)) unlink(copy_path_.c_str());
            copy_path_.clear();
            break;
        case method::append:
            if (fd_) {
                int ignored = ftruncate(fd_.get(), old_size_);
                (void)ignored;
            } else {
                int ignored = truncate(path_.c_str(), old_size_);
                (void)ignored;
            }
            fd_.reset();
            break;
        case method::device:
        case method::none: fd_.reset(); break;
    }
    how_ = method::none;
}

}  // namespace jex
