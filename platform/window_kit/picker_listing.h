// What the file picker lists: the subdirectories of a directory (with ".."
// where there is a parent to go back to) and the files matching a DOS mask,
// sorted; and how a pick spec ("C:\*.*") names the directory and the mask.
#pragma once
#include <string>
#include <vector>

namespace kit {

struct picker_entry {
    std::string name;
    bool directory = false;
};

struct picker_place {
    std::string directory;  // full Linux path
    std::string mask;       // DOS wildcard mask
    std::string floor;      // ".." is not offered at or above this directory
    bool valid = false;
};

// "C:\*.TXT": drive C's current directory and "*.TXT"; "C:\LISTS\*.*": the
// directory LISTS under drive C's root; a spec without a drive names a Linux
// directory (or the current one) and a mask.
picker_place place_of_spec(const std::string& spec);

// ".." first (unless the directory is the floor or "/"), then the
// subdirectories, then the matching files, each group in name order ignoring
// case. Names starting with "." are left out, as are entries marked hidden or
// system. Returns false when the directory cannot be read.
bool list_picker_entries(const picker_place& place, std::vector<picker_entry>& out);

// The place reached by choosing a directory entry.
picker_place enter_directory(const picker_place& place, const picker_entry& entry);

}  // namespace kit
