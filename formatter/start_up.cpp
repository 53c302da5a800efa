#include "formatter/start_up.h"

#include <cstdio>

#include "formatter/conversion/help_text.h"
#include "formatter/fenk_globals.h"
#include "platform/dos/drives.h"
#include "platform/dos/paths.h"

namespace fenk {

void scan_drives() {
    int remembered = plat::current_drive();
    state.drives_found = 0;
    for (int number = 1; number <= 26; ++number) {
        // Drive n has slot n - 1, so C: (3) is slot 2. A drive that is not available keeps an
        // empty slot, so the later ones do not move up.
        auto& slot = state.drive_list[static_cast<std::size_t>(number - 1)];
        slot.clear();
        if (plat::drive_available(number)) {
            slot = plat::drive_name(number);
            ++state.drives_found;
        }
    }
    // Looking at a drive does not change directories here: only the one in use is current.
    state.current_drive_index = remembered > 0 ? remembered - 1 : 0;
    state.drive_indicator = state.drive_list[static_cast<std::size_t>(state.current_drive_index)];
    rebuild_pick_spec();
}

int prepare_help_text() {
    // From a script a failure is a line on standard error and status 1, as
    // every other failure there.
    auto failure = [](const char* text) {
        std::fputs(text, state.drawing ? stdout : stderr);
        return state.drawing ? -1 : 1;
    };
    std::string plain;
    switch (unscramble_help_file(find_help_file(), plain)) {
        case help_result::ok: break;
        case help_result::no_memory: return failure("\n Allocation error\n");
        case help_result::help_not_found: return failure("\n Help.txt-File not found\n");
    }
    load_help_table(plain, state.help_table);
    return start_up_ok;
}

int start_up_fenk() {
    init_session_defaults();
    scan_drives();
    state.home_directory = plat::current_directory();
    session_defaults.Write_Path = state.home_directory;
    int code = prepare_help_text();
    std::fflush(stdout);
    return code;
}

}  // namespace fenk
