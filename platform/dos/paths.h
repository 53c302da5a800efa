// Path helpers: "/" is the separator; joining never doubles it.
#pragma once
#include <string>
#include <string_view>

namespace plat {

std::string join_path(std::string_view directory, std::string_view name);
// The part after the last "/" (all of it when there is none).
std::string_view base_name(std::string_view path);
// The part up to and including the last "/" (empty when there is none).
std::string_view directory_part(std::string_view path);
// The absolute form of path (against the current directory), "." and ".."
// resolved lexically; symbolic links are left as they are.
std::string absolute_path(std::string_view path);
std::string current_directory();
bool file_exists(const std::string& path);
bool is_directory(const std::string& path);

}  // namespace plat
