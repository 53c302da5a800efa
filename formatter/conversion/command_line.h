// FENK's command line: FENK filename.ext [/s] [/c] [/e] [/h] [/n] [/p]
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "formatter/conversion/session_defaults.h"

namespace fenk {

// Sets `listing` from argument 1 (a "." appended when its file name has
// none) and applies the switches, the arguments from index 2 on that begin
// with "/" or "-", to `settings` in order. Reports nothing.
void parse_command_line(int argc, char** argv, std::string& listing, run_settings& settings);

// A switch value as a number: blanks and tabs skipped, one optional sign,
// decimal digits up to the first other character (none reads as 0), held as
// a 16-bit int holds it.
std::int16_t read_switch_number(std::string_view value);
// The same for the number of header lines (/h), held as wide as the entry
// counter so that a large count never wraps (limited to 10^18).
std::int64_t read_count_switch(std::string_view value);

}  // namespace fenk
