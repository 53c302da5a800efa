/*
 * Walks the editor's file and window lists and returns the first broken rule as text, or an empty
 * string when all of them hold. The files must fill the pool from pool_start to text_end without
 * gaps, and each window must point at the start of the line it claims to be on.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/text/line_walking.h"
#include "fuzz/fuzz_targets.h"

namespace fuzz {

using namespace jex;

std::string pool_invariant_failure() {
    // The files lie one after the other in the pool, whatever their order
    // in the file list.
    std::vector<const file_info*> files;
    for (const file_info* f = state.file_list; f; f = f->next) files.push_back(f);
    std::sort(files.begin(), files.end(),
              [](const file_info* a, const file_info* b) { return a->text_start < b->text_start; });
    pool_pos expected_start = state.pool_start;
    for (const file_info* f : files) {
        if (f->text_start != expected_start) return "file " + f->name + " does not start where the previous ended";
        if (f->file_end[-1] != eof_mark) return "file " + f->name + " has no 0x1A before file_end";
        long lfs = 0;
        // The closing 0x1A is left out of the scan, so one met here lies inside the text.
        for (const char* p = f->text_start; p < f->file_end - 1; ++p) {
            if (*p == eof_mark) return "0x1A inside " + f->name;
            lfs += *p == '\n';
        }
        if (lfs != f->line_count)
            return f->name + ": line_count " + std::to_string(f->line_count) + ", LFs " + std::to_string(lfs);
        expected_start = f->file_end;
    }
    // With no files open this requires text_end to equal pool_start.
    if (expected_start != state.text_end) return "text_end is not after the last file";
    for (const window_info* w = state.window_list; w; w = w->next) {
        pool_pos want = w->file->text_start;
        for (long i = 1; i < w->line_number && want; ++i) want = next_line(want);
        if (w->line != want)
            return "window " + std::string(1, static_cast<char>(w->letter)) + " of " + w->file->name +
                   ": line is not the start of line " + std::to_string(w->line_number);
    }
    return {};
}

}  // namespace fuzz
