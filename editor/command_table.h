// The command table: the routine of every command number.
#pragma once
#include <array>

#include "editor/command_numbers.h"
#include "editor/text/records.h"

namespace jex {

extern const std::array<command_routine, cmd::count> command_table;

}  // namespace jex
