// The package's files and where each goes, in the order in which they are
// copied and then removed from the source directory. On Linux the programs
// fenk.exe, jex.exe and install.exe are fenk, jex and install.
#pragma once
#include <array>

namespace installer {

enum class destination { fenk, fenk_docs };  // \fenk and \fenk\docs

struct package_file {
    const char* name;
    destination to;
};

constexpr std::array<package_file, 10> package_files{{
    {"fenk", destination::fenk},
    {"jex", destination::fenk},
    {"fenk.doc", destination::fenk_docs},
    {"help.txt", destination::fenk},
    {"printdoc.bat", destination::fenk_docs},
    {"install", destination::fenk},
    {"readme", destination::fenk_docs},
    {"files.lst", destination::fenk_docs},
    {"fenk214.zip", destination::fenk},
    {"sample.cd", destination::fenk},
}};

}  // namespace installer
