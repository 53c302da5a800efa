/*
 * Keeps one table of 26 drives, filled on first use from the environment, and translates between
 * drive numbers and directories. Functions that read the table call load_drive_map first, so
 * callers need no set-up. The table's current drive and the process's working directory are moved
 * together by set_current_drive and change_directory. A chdir made elsewhere is not noticed.
 */
#include "platform/dos/drives.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

#include "platform/dos/paths.h"

namespace plat {

namespace {

struct drive {
    std::string root;       // empty: not mapped
    std::string directory;  // current directory on this drive
};

struct drive_table {
    bool loaded = false;
    std::array<drive, 26> drives;
    int current = 0;
};

drive_table table;

std::string trim_trailing_slash(std::string p) {
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

// Lower-case letters are folded to upper case. An entry whose directory is missing is dropped and
// leaves an earlier mapping of the letter as it was; otherwise the later entry wins. The drive
// starts with its root as its current directory.
void map_drive(char letter, std::string dir) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z' || dir.empty()) return;
    dir = trim_trailing_slash(absolute_path(dir));
    if (!is_directory(dir)) return;
    table.drives[letter - 'A'] = {dir, dir};
}

// Splits at ";" and then at the first "=", so a directory may contain "=" but not ";". Both "C=/x"
// and "C:=/x" are accepted; malformed entries are skipped and the rest still count.
void read_setting(std::string_view setting) {
    std::size_t pos = 0;
    while (pos < setting.size()) {
        std::size_t end = setting.find(';', pos);
        if (end == std::string_view::npos) end = setting.size();
        std::string_view entry = setting.substr(pos, end - pos);
        pos = end + 1;
        auto eq = entry.find('=');
        if (eq == std::string_view::npos || eq == 0) continue;
        std::string_view letter = entry.substr(0, eq);
        if (letter.size() == 2 && letter[1] == ':') letter.remove_suffix(1);
        if (letter.size() != 1) continue;
        map_drive(letter[0], std::string(entry.substr(eq + 1)));
    }
}

// The character after the root must be "/" or the end of the path: "/home/me" holds
// "/home/me/docs" but not "/home/meg".
bool holds(const std::string& root, const std::string& path) {
    if (root == "/") return true;
    return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

}  // namespace

void load_drive_map() {
    if (table.loaded) return;
    table = drive_table{};
    // Set before the map is filled, because drive_of_path and drive_available below call this
    // function again and would otherwise recurse without end.
    table.loaded = true;
    const char* setting = std::getenv(drive_map_setting);
    if (setting && *setting) {
        read_setting(setting);
    } else {
        const char* home = std::getenv("HOME");
        if (home && *home) map_drive('C', home);
        map_drive('Z', "/");
    }
    std::string cwd = current_directory();
    table.current = drive_of_path(cwd);
    if (table.current) {
        table.drives[table.current - 1].directory = cwd;
    } else {
        // The working directory lies on no mapped drive, so the first available letter becomes
        // current. The process stays where it is.
        for (int n = 1; n <= 26 && !table.current; ++n)
            if (drive_available(n)) table.current = n;
    }
}

bool drive_available(int number) {
    load_drive_map();
    if (number < 1 || number > 26) return false;
    const auto& d = table.drives[number - 1];
    return !d.root.empty() && is_directory(d.root);
}

bool set_current_drive(int number) {
    if (!drive_available(number)) return false;
    auto& d = table.drives[number - 1];
    // The remembered directory may have been deleted since; the drive's root stands in for it.
    if (!is_directory(d.directory)) d.directory = d.root;
    if (chdir(d.directory.c_str()) != 0) return false;
    table.current = number;
    return true;
}

int current_drive() {
    load_drive_map();
    return table.current;
}

std::string drive_name(int number) {
    if (number < 1 || number > 26) return "";
    return std::string(1, static_cast<char>('A' + number - 1)) + ":";
}

std::string drive_root(int number) {
    load_drive_map();
    if (number < 1 || number > 26) return "";
    return table.drives[number - 1].root;
}

std::string drive_directory(int number) {
    load_drive_map();
    if (number < 1 || number > 26) return "";
    return table.drives[number - 1].directory;
}

bool change_directory(const std::string& path) {
    load_drive_map();
    std::string full = trim_trailing_slash(absolute_path(path));
    if (chdir(full.c_str()) != 0) return false;
    // The drive is chosen by the new path, so this can switch drives: with C=/home/me and Z=/,
    // changing to /etc makes Z current. A path on no drive still succeeds and leaves the table
    // alone.
    int n = drive_of_path(full);
    if (n) {
        table.drives[n - 1].directory = full;
        table.current = n;
    }
    return true;
}

int drive_of_path(const std::string& path) {
    load_drive_map();
    int best = 0;
    std::size_t best_len = 0;
    for (int n = 1; n <= 26; ++n) {
        const auto& root = table.drives[n - 1].root;
        if (root.empty() || !holds(root, path)) continue;
        // Counts the separator after the root: "/" scores 1 and "/home/me" scores 9, so the deeper
        // root wins. When two letters share a root, the strict comparison below keeps the earlier
        // one.
        std::size_t len = root == "/" ? 1 : root.size() + 1;
        if (!best || len > best_len) {
            best = n;
            best_len = len;
        }
    }
    return best;
}

void reset_drives() { table = drive_table{}; }

}  // namespace plat
