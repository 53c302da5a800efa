#include "formatter/command_line_mode.h"

#include <cstdio>
#include <string>

#include "formatter/conversion/command_line.h"
#include "formatter/fenk_exit.h"
#include "formatter/fenk_globals.h"
#include "formatter/screens/conversion_windows.h"
#include "formatter/screens/main_screen.h"
#include "platform/dos/console.h"
#include "platform/pc/keyboard.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/windows.h"

namespace fenk {

namespace {

int convert_from_script() {
    conversion_result result = run_conversion(state.current_listing);
    if (result.failed()) return 1;  // run_conversion said what went wrong on standard error
    std::string text = plat::visible_text(result_text(state.current_listing, result));
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int command_line_mode(int argc, char** argv) {
    parse_command_line(argc, argv, state.current_listing, session_defaults);
    if (!state.drawing) return convert_from_script();

    if (!set_up_screen()) {
        kit::print("Memory allocation error!\n");
        plat::read_keystroke();
        fenk_exit();
    }
    kit::hide_cursor();
    draw_main_screen();
    open_processing_windows(state.current_listing);
    conversion_result result = run_conversion(state.current_listing);
    kit::close_window();
    kit::close_window();
    show_result_window(state.current_listing, result);
    plat::read_keystroke();
    kit::close_window();
    fenk_exit();
}

}  // namespace fenk
