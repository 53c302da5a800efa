#include "installer/verified_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/dos/paths.h"
#include "platform/terminal/signals.h"
#include "platform/util/unique_fd.h"

namespace installer {

namespace {

constexpr std::size_t block = 1 << 16;
constexpr int unfinished_copy_slot = 0;

// Reads up to n bytes, as many as there are; -1 on a read error.
ssize_t read_block(int fd, char* buf, std::size_t n) {
    // A single read may return less than was asked for, so the loop goes on until the block is
    // full or the file ends. same_contents relies on this: it compares the two counts. A
    // 70000-byte file gives 65536, then 4464, then 0.
    std::size_t got = 0;
    while (got < n) {
        ssize_t r = read(fd, buf + got, n - got);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return -1;
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return static_cast<ssize_t>(got);
}

std::string failure(const std::string& what, int error) { return what + " - " + std::strerror(error); }

// Writes the source's bytes to a new temporary file beside target and renames
// it into place; 0 or the errno of the failure.
int write_copy(int in, mode_t mode, const std::string& target) {
    std::string temp = std::string(plat::directory_part(target)) + ".install-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    plat::unique_fd out;
    {
        // Ctrl-C or another signal that ends install takes the unfinished
        // copy along, from the moment it exists.
        plat::termination_signals_held held;
        out = plat::unique_fd(mkostemp(name.data(), O_CLOEXEC));
        if (!out) return errno;
        plat::remove_on_signal(unfinished_copy_slot, plat::absolute_path(name.data()).c_str());
    }
    auto give_up = [&](int error) {
        out.reset();
        unlink(name.data());
        plat::remove_on_signal(unfinished_copy_slot, nullptr);
        return error;
    };
    if (fchmod(out.get(), mode & 0777) != 0) return give_up(errno);
    std::vector<char> buf(block);
    for (;;) {
        ssize_t n = read_block(in, buf.data(), buf.size());
        if (n < 0) return give_up(errno);
        if (n == 0) break;
        if (!plat::write_fully(out.get(), buf.data(), static_cast<std::size_t>(n))) return give_up(errno ? errno : EIO);
    }
    if (fsync(out.get()) != 0) return give_up(errno);
    if (out.close() != 0) return give_up(errno);
    if (rename(name.data(), target.c_str()) != 0) return give_up(errno);
    plat::remove_on_signal(unfinished_copy_slot, nullptr);
    return 0;
}

}  // namespace

// Compares device and inode, so hard links and symbolic links to one file count as the same. A
// path that cannot be examined, such as a target not yet there, gives false.
bool same_file(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    return stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool same_contents(const std::string& a, const std::string& b) {
    plat::unique_fd fa(open(a.c_str(), O_RDONLY | O_CLOEXEC));
    plat::unique_fd fb(open(b.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fa || !fb) return false;
    struct stat sa, sb;
    if (fstat(fa.get(), &sa) != 0 || fstat(fb.get(), &sb) != 0 || sa.st_size != sb.st_size) return false;
    std::vector<char> ba(block), bb(block);
    for (;;) {
        ssize_t na = read_block(fa.get(), ba.data(), ba.size());
        ssize_t nb = read_block(fb.get(), bb.data(), bb.size());
        if (na < 0 || nb < 0 || na != nb) return false;
        if (na == 0) return true;
        if (std::memcmp(ba.data(), bb.data(), static_cast<std::size_t>(na)) != 0) return false;
    }
}

copy_result copy_verified(const std::string& source, const std::string& target, const std::string& shown_source,
                          const std::string& shown_target) {
    copy_result r;
    plat::unique_fd in(open(source.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st;
    if (!in || fstat(in.get(), &st) != 0) {
        r.message =
            errno == ENOENT ? "File not found - " + shown_source : failure("Cannot read " + shown_source, errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.message = failure("Cannot read " + shown_source, EISDIR);
        return r;
    }
    // Copying a file onto itself would replace the source, and removing the source afterwards
    // would delete the sole copy.
    if (same_file(source, target)) {
        r.outcome = copy_outcome::same_file;
        r.message = "File cannot be copied onto itself - " + shown_source;
        return r;
    }
    if (int error = write_copy(in.get(), st.st_mode, target)) {
        r.message = failure("Cannot copy " + shown_source + " to " + shown_target, error);
        return r;
    }
    if (!same_contents(source, target)) {
        r.message = "Copy of " + shown_source + " to " + shown_target + " does not match the original";
        return r;
    }
    r.outcome = copy_outcome::copied;
    return r;
}

}  // namespace installer
