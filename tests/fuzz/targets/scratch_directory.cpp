/*
 * Gives a fuzz run an empty current directory and goes back to the old one afterwards. One
 * directory serves the whole process and is emptied on entry and on leaving, so two
 * in_scratch_directory objects must not be alive at once.
 */
#include "fuzz/targets/scratch_directory.h"

#include <dirent.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace fuzz {

namespace {

struct scratch {
    std::string path;
    scratch() {
        // An unset or empty TMPDIR falls back to /tmp. mkdtemp writes the final name over the Xs,
        // so it needs a writable buffer with a closing null.
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fenk-fuzz-XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (!mkdtemp(name.data())) broken("no scratch directory");
        path = name.data();
    }
    ~scratch() {
        empty();
        rmdir(path.c_str());
    }
    void empty() const {
        if (DIR* d = opendir(path.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..") unlink((path + "/" + n).c_str());
            }
            closedir(d);
        }
    }
};

scratch& the_scratch() {
    // Made on first use and removed at normal exit. abort skips the destructor, so after a broken
    // rule the directory stays.
    static scratch s;
    return s;
}

}  // namespace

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
