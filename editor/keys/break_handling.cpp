/*
 * Keeps SIGINT from ending the program and puts the earlier disposition back later;
 * saved_break_state in the editor state tells whether one is held.
 */
#include "editor/keys/break_handling.h"

#include <signal.h>

#include <cstring>

#include "editor/editor_state.h"

namespace jex {

namespace {
struct sigaction saved_interrupt_action;
}  // namespace

void ignore_break(int) {}

void save_break_handling() {
    // A second save after install_ignore_break would record ignore_break itself as the handling to
    // return to.
    if (state.saved_break_state == 1) return;
    if (sigaction(SIGINT, nullptr, &saved_interrupt_action) == 0) state.saved_break_state = 1;
}

void install_ignore_break() {
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    sigemptyset(&action.sa_mask);
    action.sa_handler = ignore_break;
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
}

void restore_break_handling() {
    if (state.saved_break_state != 1) return;
    sigaction(SIGINT, &saved_interrupt_action, nullptr);
    state.saved_break_state = 0;
}

}  // namespace jex
