/*
 * Holds the shared state; a reset assigns fresh defaults, which also destroys a saved screen copy.
 */
#include "formatter/fenk_globals.h"

namespace fenk {

fenk_state state;

void reset_fenk_state() {
    state = fenk_state{};
    session_defaults = run_settings{};
}

}  // namespace fenk
