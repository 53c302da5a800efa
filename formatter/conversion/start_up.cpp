/*
 * Fills the global state the program starts with: settings, drive list, home directory and help
 * table. start_up_fenk() runs the steps, settings first, because scan_drives() ends by building
 * pick_spec from Read_Mask. Its return code is that of prepare_help_text().
 */
#include "formatter/conversion/start_up.h"

#include <cstdio>

#include "formatter/conversion/fenk_globals.h"
#include "formatter/conversion/help_text.h"
#include "platform/dos_drives.h"
#include "platform/dos_paths.h"

void scan_drives() {
    int remembered = plat::current_drive();
    fenk.drives_found = 0;
    for (int number = 1; number <= 26; ++number) {
        auto& slot = fenk.drive_list[static_cast<std::size_t>(number - 1)];
        slot.clear();
        if (plat::drive_available(number)) {
            slot = plat::drive_name(number);
            ++fenk.drives_found;
        }
    }
    // Looking at a drive does not change directories here: only the one in use is current.
    fenk.current_drive_index = remembered > 0 ? remembered - 1 : 0;
    // Drives count from 1 and the list from 0, so drive 3 is entry 2. An unavailable drive has an
    // empty entry, which leaves the indicator empty.
    fenk.drive_indicator = fenk.drive_list[static_cast<std::size_t>(fenk.current_drive_index)];
    rebuild_pick_spec();
}

void rebuild_pick_spec() {
    fenk.pick_spec = fenk.drive_indicator + "\\" + session_defaults.Read_Mask;
}

int prepare_help_text() {
    const std::string work_file = "of.fl";
    switch (unscramble_help_file(find_help_file(), work_file)) {
        case help_result::ok: break;
        case help_result::no_memory: std::fputs("\n Allocation error\n", stdout); return -1;
        case help_result::help_not_found: std::fputs("\n Help.txt-File not found\n", stdout); return -1;
        case help_result::cannot_write: std::fputs("\n Cannot write file\n", stdout); return -1;
        // This does not end the start-up yet: load_help_table() below decides.
        case help_result::cannot_load: break;
    }
    if (load_help_table(work_file, fenk.help_table) != help_result::ok) {
        std::fputs(" File <Help.txt> not in current directory!", stdout);
        return 0;
    }
    return start_up_ok;
}

int start_up_fenk() {
    init_session_defaults();
    scan_drives();
    fenk.home_directory = plat::current_directory();
    session_defaults.Write_Path = fenk.home_directory;
    int code = prepare_help_text();
    // The message for a table that did not load has no newline, so it could otherwise linger in
    // stdout's buffer.
    std::fflush(stdout);
    return code;
}
