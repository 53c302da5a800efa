// The command table: the routine of every command number.
#pragma once
#include <array>

#include "editor/command_numbers.h"
#include "editor/text/records.h"

namespace jex {

extern const std::array<command_routine, cmd::count> command_table;

// The routine of a command that is not there yet: does nothing.
void command_not_built(window_info* w);

}  // namespace jex
