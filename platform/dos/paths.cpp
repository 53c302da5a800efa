/*
 * Path handling in two kinds: joining, splitting and normalizing work on the text alone, while the
 * last two functions ask the file system. absolute_path needs the working directory for relative
 * input, which current_directory supplies.
 */
#include "platform/dos/paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace plat {

std::string join_path(std::string_view directory, std::string_view name) {
    std::string out(directory);
    // An empty directory returns the name untouched, including a leading "/".
    if (out.empty()) return std::string(name);
    while (!name.empty() && name.front() == '/') name.remove_prefix(1);
    if (out.back() != '/') out += '/';
    out += name;
    return out;
}

std::string_view base_name(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Keeps the slash, so a name can be appended directly and "/x" gives "/" rather than nothing. The
// view points into the caller's string and must not outlive it.
std::string_view directory_part(std::string_view path) {
    auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string_view{} : path.substr(0, slash + 1);
}

std::string current_directory() {
    std::error_code ec;
    auto p = std::filesystem::current_path(ec);
    return ec ? std::string("/") : p.string();
}

std::string absolute_path(std::string_view path) {
    std::string full =
        (!path.empty() && path.front() == '/') ? std::string(path) : join_path(current_directory(), path);
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (pos <= full.size()) {
        std::size_t end = full.find('/', pos);
        if (end == std::string::npos) end = full.size();
        std::string part = full.substr(pos, end - pos);
        // "/a/b/../c" pushes a and b, drops b and pushes c, giving "/a/c". A ".." with nothing
        // left to drop is ignored, so the result cannot climb above "/".
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        pos = end + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// stat follows links, so a dangling symbolic link counts as missing.
bool file_exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

bool is_directory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace plat
