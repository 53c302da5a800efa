/*
 * Runs the drive round, lets the user pick a file and hands it to jex as a child process. The
 * screen is saved before the picker opens, and after jex it is restored and left-over keys are
 * dropped. The Esc permission and the mouse range are changed for the picker and set back on both
 * the picked and the cancelled path.
 */
#include "formatter/screens/editor_launch.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "formatter/fenk_globals.h"
#include "formatter/screens/disk_command.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/child_process.h"
#include "platform/terminal/program_exit.h"
#include "platform/window_kit/file_picker.h"
#include "platform/window_kit/mouse_support.h"
#include "platform/window_kit/pending_keys.h"
#include "platform/window_kit/windows.h"

namespace fenk {

namespace {

void open_picker() { kit::add_shadow(7); }

// Every available drive shown in turn, ending on the one that was current.
void drive_round() {
    const int start = state.current_drive_index;
    // The test comes last because the index equals start on entry. With drives in slots 2 and 3
    // and start 2, the steps go to 3, then 2, and stop; a single drive wraps to itself after one
    // step.
    do {
        drive_step();
    } while (state.current_drive_index != start);
}

void open_in_jex(const std::string& file) {
    std::string jex = find_jex();
    if (jex.empty()) {
        plat::show_line_away("jex was not found beside FENK, in its home directory or on PATH: press a key");
        return;
    }
    plat::child_result r = plat::run_child_program(jex, {jex, file});
    if (!r.started) plat::show_line_away(jex + " could not be started: " + std::strerror(r.error) + ": press a key");
}

void drop_waiting_keys() {
    while (plat::key_waiting()) plat::read_keystroke();
}

}  // namespace

std::string find_jex() {
    // getenv gives null when PATH is unset, and the search then gets an empty string instead.
    const char* path = std::getenv("PATH");
    return plat::find_program("jex", {plat::running_program_directory(), state.home_directory}, path ? path : "");
}

void editor_launch() {
    drive_round();
    std::unique_ptr<plat::screen_copy> saved = kit::save_screen();
    if (!saved) {
        kit::print("ssave allocation error");
        plat::exit_program(0);
    }
    kit::set_esc_allowed(true);
    kit::mouse_vertical_range(5, plat::screen_rows - 1);
    state.edit_file = kit::file_picker(5, 3, 21, 16, 0, 0x69, 0x6B, 0x1C, 0, state.pick_spec, open_picker);
    if (!state.edit_file.empty()) {
        open_in_jex(state.edit_file);
        kit::restore_screen(std::move(saved));
        // Keys can wait in two places, the keyboard and the kit's own queue, so both are emptied
        // before the menu reads again.
        drop_waiting_keys();
        kit::clear_pending_keys();
        kit::hide_cursor();
    }
    kit::mouse_vertical_range(0, plat::screen_rows - 1);
    kit::set_esc_allowed(false);
}

}  // namespace fenk
