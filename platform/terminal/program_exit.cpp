/*
 * Collects distinct hooks and runs them before the process exits; on a headless backend the exit
 * is a throw and the hooks stay unrun.
 */
#include "platform/terminal/program_exit.h"

#include <cstdlib>
#include <vector>

#include "platform/terminal/backend.h"

namespace plat {

namespace {
std::vector<exit_hook>& hooks() {
    // Built on first use, so hooks can be added even during static initialization.
    static std::vector<exit_hook> list;
    return list;
}
}  // namespace

void add_exit_hook(exit_hook hook) {
    for (auto h : hooks())
        if (h == hook) return;
    hooks().push_back(hook);
}

void run_exit_hooks() {
    // Each hook runs once, the last added first.
    auto list = hooks();
    // Emptied before the calls, so a hook that calls exit_program does not start the hooks again.
    hooks().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
}

void exit_program(int status) {
    if (current_backend().headless()) throw program_ended{status};
    run_exit_hooks();
    std::exit(status);
}

}  // namespace plat
