#include "editor/text/cut_short_files.h"

#include <algorithm>
#include <vector>

namespace jex {

namespace {
std::vector<const file_info*>& cut_short() {
    static std::vector<const file_info*> files;
    return files;
}
}  // namespace

void remember_cut_short(const file_info* f) {
    if (!is_cut_short(f)) cut_short().push_back(f);
}

bool is_cut_short(const file_info* f) {
    const auto& files = cut_short();
    return std::find(files.begin(), files.end(), f) != files.end();
}

void forget_cut_short(const file_info* f) { std::erase(cut_short(), f); }

}  // namespace jex
