// Test helpers: a scratch directory that is removed afterwards, optionally
// made the current directory while it lives, and whole-file read and write.
#pragma once
#include <set>
#include <string>
#include <string_view>

namespace testing_support {

class temp_dir {
public:
    explicit temp_dir(bool make_current = false);
    ~temp_dir();
    temp_dir(const temp_dir&) = delete;
    temp_dir& operator=(const temp_dir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
    std::string previous_cwd_;
};

std::string read_file(const std::string& path);
void write_file(const std::string& path, std::string_view content);
bool file_exists(const std::string& path);
// The names in a directory (without "." and "..").
std::set<std::string> names_in(const std::string& dir);

// Where the sources and the build are.
std::string source_dir();
std::string binary_dir();

}  // namespace testing_support
