/*
 * Ends the program with status 0, closing the windows before the saved screen, if there is one, is
 * put back.
 */
#include "formatter/conversion/fenk_exit.h"

#include "formatter/conversion/fenk_globals.h"
#include "platform/keyboard.h"
#include "platform/program_exit.h"
#include "platform/window_kit/pending_keys.h"
#include "platform/window_kit/windows.h"

void fenk_exit() {
    kit::close_all_windows();
    if (fenk.saved_screen) kit::restore_screen(std::move(fenk.saved_screen));
    kit::clear_pending_keys();
    plat::exit_program(0);
}
