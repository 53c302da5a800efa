// The command table: the routine of every command number 0-121.
#pragma once
#include "editor/text/records.h"

namespace jex {

constexpr int command_count = 122;

extern const command_routine command_table[command_count];

// The routine of a command that is not there yet: does nothing.
void command_not_built(window_info* w);

}  // namespace jex
