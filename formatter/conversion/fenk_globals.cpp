/*
 * Holds the program's state and resets it together with session_defaults.
 */
#include "formatter/conversion/fenk_globals.h"

fenk_state fenk;

void reset_fenk_state() {
    fenk = fenk_state{};
    session_defaults = run_settings{};
}
