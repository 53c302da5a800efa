#include "formatter/fenk_globals.h"

namespace fenk {

fenk_state state;

void reset_fenk_state() {
    state = fenk_state{};
    session_defaults = run_settings{};
}

void rebuild_pick_spec() { state.pick_spec = state.drive_indicator + "\\" + session_defaults.Read_Mask; }

}  // namespace fenk
