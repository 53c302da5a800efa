/*
 * Turns a pick spec into a directory and a mask, reads that directory into a sorted listing, and
 * steps into a chosen entry. place_of_spec builds the picker_place, list_picker_entries reads it,
 * and enter_directory copies it with a new directory, so mask and floor carry over from step to
 * step. Nothing is kept between calls. The listing does not look at valid; it reports a missing
 * directory through its own result.
 */
#include "platform/window_kit/picker_listing.h"

#include <algorithm>
#include <cctype>

#include "platform/dos/attributes.h"
#include "platform/dos/drives.h"
#include "platform/dos/find.h"
#include "platform/dos/paths.h"

namespace kit {

namespace {

std::string with_slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

// A lone "/" survives, while "/a/" becomes "/a", so directory and floor can be compared as plain
// strings.
std::string trimmed(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

bool name_before(const std::string& a, const std::string& b) {
    auto fold = [](unsigned char c) { return std::tolower(c); };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        int x = fold(static_cast<unsigned char>(a[i]));
        int y = fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y;
    }
    // Names equal but for case fall through to a plain byte comparison, so "A" and "a" still have
    // a fixed order; a prefix such as "ab" sorts before "abc".
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

}  // namespace

picker_place place_of_spec(const std::string& spec) {
    picker_place p;
    std::string rest = spec;
    int drive = 0;
    if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
        drive = std::toupper(static_cast<unsigned char>(rest[0])) - 'A' + 1;
        rest = rest.substr(2);
        // An unavailable drive returns early, with valid still false and the mask empty.
        if (!plat::drive_available(drive)) return p;
    }
    rest = with_slashes(rest);
    auto slash = rest.rfind('/');
    // The slash stays in dir, so "\*.TXT" gives "/" and "*.TXT" gives an empty string.
    std::string dir = slash == std::string::npos ? std::string{} : rest.substr(0, slash + 1);
    p.mask = slash == std::string::npos ? rest : rest.substr(slash + 1);
    if (p.mask.empty()) p.mask = "*.*";
    if (drive) {
        p.floor = plat::drive_root(drive);
        if (dir.empty() || dir == "/")
            p.directory = plat::drive_directory(drive);
        else
            p.directory = plat::absolute_path(plat::join_path(p.floor, dir));
    } else {
        p.floor = "/";
        p.directory = plat::absolute_path(dir.empty() ? std::string(".") : dir);
    }
    p.directory = trimmed(p.directory);
    p.valid = plat::is_directory(p.directory);
    return p;
}

bool list_picker_entries(const picker_place& place, std::vector<picker_entry>& out) {
    out.clear();
    plat::find_data fd;
    int rc = plat::find_first(plat::join_path(place.directory, "*"), plat::attr_directory, fd);
    if (rc == plat::dos_path_not_found) return false;
    std::vector<picker_entry> dirs, files;
    bool parent = place.directory != "/" && trimmed(place.directory) != trimmed(place.floor);
    for (; rc == plat::dos_ok; rc = plat::find_next(fd)) {
        const auto& f = fd.found;
        // This drops "." and ".." as well, so the ".." in the listing comes from the parent test
        // alone.
        if (f.name.empty() || f.name[0] == '.') continue;
        // The mask is not applied to directories, so they stay reachable under a mask such as
        // *.TXT.
        if (f.attrib & plat::attr_directory)
            dirs.push_back({f.name, true});
        else if (plat::wildcard_match(place.mask, f.name))
            files.push_back({f.name, false});
    }
    auto by_name = [](const picker_entry& a, const picker_entry& b) { return name_before(a.name, b.name); };
    std::sort(dirs.begin(), dirs.end(), by_name);
    std::sort(files.begin(), files.end(), by_name);
    if (parent) out.push_back({"..", true});
    out.insert(out.end(), dirs.begin(), dirs.end());
    out.insert(out.end(), files.begin(), files.end());
    return true;
}

picker_place enter_directory(const picker_place& place, const picker_entry& entry) {
    picker_place next = place;
    if (entry.name == "..") {
        next.directory = trimmed(plat::absolute_path(plat::join_path(place.directory, "..")));
    } else {
        next.directory = plat::join_path(place.directory, entry.name);
    }
    next.valid = plat::is_directory(next.directory);
    return next;
}

}  // namespace kit
