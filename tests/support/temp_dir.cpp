/*
 * Gives each test its own directory on disk, plus small helpers to fill and inspect it. The
 * constructor throws on failure, while the destructor collects errors in an error_code so that
 * cleanup doesn't throw.
 */
#include "support/temp_dir.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

temp_dir::temp_dir(bool make_current) {
    std::string pattern = (std::filesystem::temp_directory_path() / "fenk-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (make_current) {
        previous_cwd_ = std::filesystem::current_path().string();
        std::filesystem::current_path(path_);
    }
}

temp_dir::~temp_dir() {
    std::error_code ec;
    if (!previous_cwd_.empty()) std::filesystem::current_path(previous_cwd_, ec);
    // Give back write permission so read-only fixtures can be removed.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // Runs before the iterator descends, so a locked subdirectory can still be entered. Links
        // are skipped because chmod would follow them to a target outside the tree.
        if (!it->is_symlink(ec)) chmod(it->path().c_str(), 0700);
    }
    chmod(path_.c_str(), 0700);
    std::filesystem::remove_all(path_, ec);
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void write_file(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

bool file_exists(const std::string& path) {
    struct stat st;
    // lstat doesn't follow links, so a dangling symlink counts as existing.
    return lstat(path.c_str(), &st) == 0;
}

std::set<std::string> names_in(const std::string& dir) {
    std::set<std::string> names;
    // A directory that can't be opened gives an empty set, just like an empty one.
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.insert(e->d_name);
        closedir(d);
    }
    return names;
}

}  // namespace testing_support
