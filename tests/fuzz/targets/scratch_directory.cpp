#include "fuzz/targets/scratch_directory.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

namespace fuzz {

namespace {

constexpr const char* scratch_prefix = "fenk-fuzz-";

std::string temporary_directory() {
    const char* tmp = std::getenv("TMPDIR");
    return tmp && *tmp ? tmp : "/tmp";
}

// Empties a scratch directory (it holds files only) and, when `remove`,
// removes it.
void clear(const std::string& path, bool remove) {
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string n = e->d_name;
            if (n != "." && n != "..") unlink((path + "/" + n).c_str());
        }
        closedir(d);
    }
    if (remove) rmdir(path.c_str());
}

// A crash ends a process before anything can clean up: the scratch
// directories of processes that are gone ("fenk-fuzz-PID") go when the next
// one starts.
void remove_abandoned_scratches() {
    std::string tmp = temporary_directory();
    DIR* d = opendir(tmp.c_str());
    if (!d) return;
    std::string prefix = scratch_prefix;
    while (dirent* e = readdir(d)) {
        std::string n = e->d_name;
        if (n.compare(0, prefix.size(), prefix) != 0) continue;
        char* end = nullptr;
        long pid = std::strtol(n.c_str() + prefix.size(), &end, 10);
        if (pid <= 0 || *end != '\0' || pid == getpid()) continue;
        if (kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) clear(tmp + "/" + n, true);
    }
    closedir(d);
}

struct scratch {
    std::string path;
    pid_t owner = getpid();
    scratch() {
        remove_abandoned_scratches();
        path = temporary_directory() + "/" + scratch_prefix + std::to_string(owner);
        clear(path, true);
        if (mkdir(path.c_str(), 0700) != 0) broken("no scratch directory");
    }
    void empty() const { clear(path, false); }
};

// The process's own scratch directory (a forked child makes its own), kept
// until the process exits.
scratch* current = nullptr;

bool ours() { return current && current->owner == getpid(); }

void remove_at_exit() {
    if (ours()) clear(current->path, true);
}

scratch& the_scratch() {
    if (!ours()) {
        current = new scratch();  // a parent's stays the parent's
        static const bool registered = std::atexit(remove_at_exit) == 0;
        (void)registered;
    }
    return *current;
}

}  // namespace

void remove_scratch_directory() {
    if (ours()) clear(current->path, true);
}

in_scratch_directory::in_scratch_directory() {
    char here[PATH_MAX];
    if (getcwd(here, sizeof here)) previous_ = here;
    the_scratch().empty();
    if (chdir(the_scratch().path.c_str()) != 0) broken("cannot enter the scratch directory");
}

in_scratch_directory::~in_scratch_directory() {
    the_scratch().empty();
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) broken("cannot go back from the scratch directory");
}

const std::string& in_scratch_directory::path() const { return the_scratch().path; }

}  // namespace fuzz
