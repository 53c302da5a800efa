// Child programs: started directly with an argument vector (never through a
// shell), the terminal handed to them and taken back when they end.
#pragma once
#include <string>
#include <vector>

namespace plat {

struct child_result {
    bool started = false;  // false: the program could not be started
    int error = 0;         // errno of a failed start
    int status = 0;        // exit status (128 + signal number when killed)
};

// Where a program is found: in each of `directories` in turn (empty ones are
// skipped), then on the search path `path_list` (colon-separated, as PATH).
// Only an executable regular file counts. "" when it is nowhere.
std::string find_program(const std::string& name, const std::vector<std::string>& directories,
                         const std::string& path_list);

// The directory of the running program ("" when it cannot be told).
std::string running_program_directory();

// Runs `program` with `args` (args[0] is the program's name as it sees it)
// and waits for it to end. The screen's terminal is given to the child first
// (raw mode and the alternate screen left) and taken again afterwards;
// the program's screen must be drawn again by the caller. Signals are at
// their defaults in the child.
child_result run_child_program(const std::string& program, const std::vector<std::string>& args);

// With the program's screen away, shows one line on the terminal (its
// control bytes made visible), waits for a key and takes the terminal back
// (the key is not passed on).
void show_line_away(const std::string& line);

// Tests: the lines show_line_away has shown on the headless backend.
std::vector<std::string>& lines_shown_away();

}  // namespace plat
