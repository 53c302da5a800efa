#include "editor/files/next_file.h"

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/io/file_attributes.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "editor/windows/window_records.h"
#include "platform/dos/attributes.h"
#include "platform/dos/find.h"
#include "platform/dos/paths.h"

namespace jex {

namespace {

// Read-only, hidden, system and archive files; no directories.
constexpr std::uint16_t pattern_attributes =
    plat::attr_read_only | plat::attr_hidden | plat::attr_system | plat::attr_archive;

// The pattern being expanded: its directory part and the matches left.
plat::find_data pattern_matches;
std::string pattern_directory;

// A name is a pattern when it holds a wildcard and is not itself a file.
bool is_pattern(const char* name) { return plat::has_wildcards(name) && check_file_exists(name) != 0; }

// Find-first with the matches taken in name order (a directory's own order
// means nothing to the user on this system).
int find_first_match(const std::string& pattern) {
    int error = plat::find_first(pattern, pattern_attributes, pattern_matches);
    if (error != 0) return error;
    auto& all = pattern_matches.pending;
    std::sort(all.begin(), all.end(),
              [](const plat::find_entry& a, const plat::find_entry& b) { return a.name < b.name; });
    pattern_matches.next = 0;
    return plat::find_next(pattern_matches);
}

}  // namespace

int edit_next_file(window_info* w) {
    int result = -1;
    if (state.next_arg < state.arg_count) {
        if (w) store_line_buffer(w->line, w, 1);
        while (result == -1 && state.next_arg < state.arg_count) {
            std::string name;
            if (state.arg_wildcard_open == 0) {
                const char* arg = state.arg_vector[state.next_arg];
                const bool pattern = is_pattern(arg);
                int attributes = 0;
                if (!pattern && get_attributes(arg, &attributes) == plat::dos_path_not_found) {
                    // A directory on the way that does not exist: nothing to open or create.
                    ++state.next_arg;
                    if (w) show_error(error_warning, w->bottom_row, "Invalid path or file name ");
                } else if (!pattern) {
                    name = arg;
                    ++state.next_arg;
                    result = 0;
                } else if (find_first_match(arg) == 0) {
                    state.arg_wildcard_open = 1;
                    pattern_directory = std::string(plat::directory_part(arg));
                    name = pattern_directory + pattern_matches.found.name;
                    result = 0;
                } else {
                    ++state.next_arg;
                    if (w) show_error(error_warning, w->bottom_row, "Invalid path or file name ");
                }
            } else if (plat::find_next(pattern_matches) == 0) {
                name = pattern_directory + pattern_matches.found.name;
                result = 0;
            } else {
                state.arg_wildcard_open = 0;
                ++state.next_arg;
            }

            if (result == 0) {
                if (load_file(name) == -1 || open_window() == -1)
                    result = -1;
                else if (w)
                    show_opened_window();
            }
        }
    }
    if (result == -1 && state.next_arg >= state.arg_count && w)
        show_error(error_warning, w->bottom_row, "No more files to load ");
    return result;
}

void edit_next_file_command(window_info* w) { edit_next_file(w); }

}  // namespace jex
