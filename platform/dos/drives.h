// DOS drives on Linux: letters map to directories. By default C: is the home
// directory and Z: the root; the environment setting FENK_DRIVES replaces the
// map, e.g. FENK_DRIVES="C=/home/me;D=/media/cdrom;Z=/". A drive whose
// directory does not exist is not available. Each drive keeps its own current
// directory; making a drive current changes the process's directory to it.
#pragma once
#include <string>

namespace plat {

constexpr const char* drive_map_setting = "FENK_DRIVES";

// Reads the map (once; again after reset_drives) and picks the drive whose
// directory holds the current directory (the longest match) as current.
void load_drive_map();
bool drive_available(int number);         // 1 = A: ... 26 = Z:
bool set_current_drive(int number);       // false when the drive is not available
int current_drive();                      // 0 when no drive is available
std::string drive_name(int number);       // "C:"
std::string drive_root(int number);       // the directory the letter stands for
std::string drive_directory(int number);  // the drive's current directory
// Changes the current directory (and the current drive's directory).
bool change_directory(const std::string& path);
// The drive whose directory holds path (longest match), 0 for none.
int drive_of_path(const std::string& path);
void reset_drives();

}  // namespace plat
