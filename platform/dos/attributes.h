// DOS file attributes on Linux. Read-only is the file's write permission;
// hidden, system and archive live in the extended attribute user.DOSATTRIB
// where the file system allows it. Archive reads as set for a regular file
// that carries no stored value.
#pragma once
#include <cstdint>

namespace plat {

enum dos_attribute : std::uint16_t {
    attr_read_only = 0x01,
    attr_hidden = 0x02,
    attr_system = 0x04,
    attr_volume = 0x08,
    attr_directory = 0x10,
    attr_archive = 0x20,
};

// DOS error codes the attribute calls return.
enum dos_error : int {
    dos_ok = 0,
    dos_file_not_found = 2,
    dos_path_not_found = 3,
    dos_access_denied = 5,
    dos_no_more_files = 18,
};

int get_file_attributes(const char* path, std::uint16_t* attr);
// Sets read-only, hidden, system and archive; a change that cannot be made fails.
int set_file_attributes(const char* path, std::uint16_t attr);

}  // namespace plat
