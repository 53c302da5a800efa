// The jex program: command line, terminal, start-up, the editor's run and
// its end. main() only calls jex_main, so tests can run the whole program
// in-process on the headless backend.
#pragma once

namespace jex {

enum class terminal_use {
    take_over,     // the program: takes over the terminal on standard input and output
    keep_backend,  // tests and benchmarks: runs on the backend already installed
};

// "--help" or "--version" as the only argument prints the usage or the
// version. Otherwise the arguments are the files to edit. Returns the exit
// status.
int jex_main(int argc, char** argv, terminal_use use = terminal_use::take_over);

}  // namespace jex
