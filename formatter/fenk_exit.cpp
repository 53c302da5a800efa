/*
 * Closes the windows first, so the saved screen goes back over a cleared stack; with no saved
 * screen, the restore is skipped.
 */
#include "formatter/fenk_exit.h"

#include "formatter/fenk_globals.h"
#include "platform/pc/keyboard.h"
#include "platform/terminal/program_exit.h"
#include "platform/window_kit/pending_keys.h"
#include "platform/window_kit/windows.h"

namespace fenk {

void fenk_exit() {
    kit::close_all_windows();
    if (state.saved_screen) kit::restore_screen(std::move(state.saved_screen));
    kit::clear_pending_keys();
    plat::exit_program(0);
}

}  // namespace fenk
