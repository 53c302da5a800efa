// Ending a program. On a terminal it restores the terminal and exits; on the
// headless backend it unwinds to the test that started the run.
#pragma once

namespace plat {

// Thrown only by the headless backend: the program ended with this status.
struct program_ended {
    int status;
};
// Thrown only by the headless backend: the script is used up and the program
// asked for another key.
struct script_used_up {};

[[noreturn]] void exit_program(int status);

// Routines to run before the process ends (the terminal restore registers one).
using exit_hook = void (*)();
void add_exit_hook(exit_hook hook);
void run_exit_hooks();

}  // namespace plat
