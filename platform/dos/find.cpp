/*
 * Directory search in the DOS manner, done all at once: find_first reads the whole directory,
 * filters it by mask and attributes and queues the matches in the caller's find_data. find_next
 * then just steps through that queue. Files created or deleted between calls therefore do not
 * change the sequence.
 */
#include "platform/dos/find.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <memory>

#include "platform/dos/attributes.h"
#include "platform/dos/paths.h"

namespace plat {

namespace {

char fold(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool only_trailing_wild(std::string_view mask) {
    for (char c : mask)
        if (c != '?' && c != '*') return false;
    return true;
}

bool glob(std::string_view mask, std::string_view name) {
    if (mask.empty()) return name.empty();
    if (mask.front() == '*') {
        // Tries each length for the run, from nothing to the whole rest of the name, and stops at
        // the first that lets the remaining mask match.
        for (std::size_t skip = 0; skip <= name.size(); ++skip)
            if (glob(mask.substr(1), name.substr(skip))) return true;
        return false;
    }
    if (name.empty()) return only_trailing_wild(mask);
    if (mask.front() == '?' || fold(mask.front()) == fold(name.front())) return glob(mask.substr(1), name.substr(1));
    return false;
}

}  // namespace

bool has_wildcards(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool wildcard_match(std::string_view mask, std::string_view name) {
    auto mdot = mask.rfind('.');
    // Without a dot the mask covers the whole name, so "read*" matches "readme.txt".
    if (mdot == std::string_view::npos) return glob(mask, name);
    if (name == "." || name == "..") return glob(mask, name) || mask == "*.*";
    auto ndot = name.rfind('.');
    // A name without a dot has an empty extension, which "*" matches; that is how "*.*" finds
    // "readme". For "a.tar.gz" the parts are "a.tar" and "gz".
    std::string_view nbase = ndot == std::string_view::npos ? name : name.substr(0, ndot);
    std::string_view next = ndot == std::string_view::npos ? std::string_view{} : name.substr(ndot + 1);
    return glob(mask.substr(0, mdot), nbase) && glob(mask.substr(mdot + 1), next);
}

int find_first(const std::string& spec, std::uint16_t attrib, find_data& fd) {
    fd = find_data{};
    std::string dir(directory_part(spec));
    std::string mask(base_name(spec));
    // A spec ending in "/" lists the whole directory.
    if (mask.empty()) mask = "*.*";
    std::string open_dir = dir.empty() ? std::string(".") : dir;
    std::unique_ptr<DIR, int (*)(DIR*)> d(opendir(open_dir.c_str()), closedir);
    if (!d) return dos_path_not_found;
    while (dirent* e = readdir(d.get())) {
        std::string name = e->d_name;
        if (!wildcard_match(mask, name)) continue;
        std::string full = join_path(open_dir, name);
        struct stat st;
        if (stat(full.c_str(), &st) != 0) continue;  // a dangling link
        find_entry entry;
        entry.name = name;
        std::uint16_t a = 0;
        if (get_file_attributes(full.c_str(), &a) != dos_ok) continue;
        if (name == "." || name == "..") a = attr_directory;
        entry.attrib = a;
        entry.size = static_cast<std::uint64_t>(st.st_size);
        entry.mtime = st.st_mtime;
        // As DOS: directories, hidden and system entries only when asked for.
        std::uint16_t special = a & (attr_directory | attr_hidden | attr_system);
        // Skips an entry with a special bit the caller did not ask for. A hidden directory is
        // 0x12: asking for 0x10 leaves 0x02 over and drops it, while 0x12 finds it. Read-only and
        // archive play no part.
        if (special & ~attrib) continue;
        // A root directory shows no "." or ".." entries, as in DOS.
        if ((name == "." || name == "..") && absolute_path(open_dir) == "/") continue;
        fd.pending.push_back(std::move(entry));
    }
    return find_next(fd);
}

int find_next(find_data& fd) {
    // At the end, found keeps the last entry.
    if (fd.next >= fd.pending.size()) return dos_no_more_files;
    fd.found = fd.pending[fd.next++];
    return dos_ok;
}

}  // namespace plat
