// Find first / find next over a directory with DOS wildcard masks.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// DOS matching, ignoring case: "*" any run, "?" one character (trailing "?"s
// may match nothing). A mask with a "." matches the name's part before its
// last "." and the part after it separately, so "*.*" matches every name,
// with or without a dot.
bool wildcard_match(std::string_view mask, std::string_view name);
bool has_wildcards(std::string_view name);

struct find_entry {
    std::string name;
    std::uint16_t attrib = 0;
    std::uint64_t size = 0;
    std::time_t mtime = 0;
};

struct find_data {
    find_entry found;  // the entry found last
    std::vector<find_entry> pending;
    std::size_t next = 0;
};

// spec: a directory part and a mask ("dir/*.TXT"; a bare mask means the
// current directory). attrib as DOS: directories, hidden and system entries
// are found only when asked for. Returns 0, or dos_no_more_files /
// dos_path_not_found. Entries come in directory order.
int find_first(const std::string& spec, std::uint16_t attrib, find_data& fd);
int find_next(find_data& fd);

}  // namespace plat
