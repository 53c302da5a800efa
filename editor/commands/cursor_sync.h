// Cursor sync: with the mode on, a movement command run in one window is run
// again in every other visible window.
#pragma once
#include "editor/text/records.h"

namespace jex {

// Replays the current command in every visible window other than w when
// cursor_sync is on; the windows of every file that asked for drawing are
// then all drawn again. Does nothing while a replay is under way.
void sync_cursor(window_info* w);

// The routine of every command number that the replay runs: the command
// table's, which lies above the commands and is handed down to them here
// (command_table.cpp defines it).
extern const command_routine* const replayed_routines;

}  // namespace jex
