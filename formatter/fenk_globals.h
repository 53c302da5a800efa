// FENK's global state: everything that lives from start-up until exit, in one
// place, with one reset for tests.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "formatter/conversion/session_defaults.h"
#include "platform/pc/text_screen.h"

namespace fenk {

struct fenk_state {
    std::string home_directory;              // current directory at start
    std::array<std::string, 26> drive_list;  // "C:" in slot 2 when drive C was found
    int drives_found = 0;
    int current_drive_index = 0;                      // slot of the drive in use
    std::string drive_indicator;                      // name of the drive in use, e.g. "C:"
    std::string pick_spec;                            // e.g. "C:\*.*"
    std::vector<std::string> help_table;              // help lines without line ends
    int help_start_line = 0;                          // first line the help viewer shows
    std::unique_ptr<plat::screen_copy> saved_screen;  // the screen FENK found
    std::string current_listing;                      // name of the current listing
    std::string edit_file;                            // file chosen for editing
    bool drawing = true;                              // false when FENK runs from a script (no terminal)
};

extern fenk_state state;
// The run settings of the session.
extern run_settings session_defaults;

// Fills session_defaults with the defaults; Write_Path is the current directory.
void init_session_defaults();

// Back to the state before start-up (tests); also resets session_defaults.
void reset_fenk_state();
// The pick spec of the current drive and Read_Mask ("C:\*.*").
void rebuild_pick_spec();

}  // namespace fenk
