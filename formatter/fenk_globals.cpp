#include "formatter/fenk_globals.h"

#include "platform/dos/paths.h"

namespace fenk {

fenk_state state;
run_settings session_defaults;

void init_session_defaults() {
    session_defaults = run_settings{};
    session_defaults.Write_Path = plat::current_directory();
}

void reset_fenk_state() {
    state = fenk_state{};
    session_defaults = run_settings{};
}

void rebuild_pick_spec() { state.pick_spec = state.drive_indicator + "\\" + session_defaults.Read_Mask; }

}  // namespace fenk
