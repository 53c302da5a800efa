#include "formatter/command_line_mode.h"

#include <cstdio>

#include "formatter/conversion/command_line.h"
#include "formatter/conversion/convert_listing.h"
#include "formatter/conversion/text_helpers.h"
#include "formatter/fenk_exit.h"
#include "formatter/fenk_globals.h"
#include "formatter/screens/main_screen.h"
#include "platform/dos/console.h"
#include "platform/pc/colours.h"
#include "platform/pc/keyboard.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

// The one-row windows of a conversion, and the room inside them.
constexpr kit::rect result_window{12, 15, 14, 65};
constexpr kit::rect processing_window{12, 21, 14, 71};
constexpr kit::rect progress_window{12, 3, 14, 19};
constexpr std::size_t result_room = result_window.right - result_window.left - 1;
constexpr std::size_t processing_room = processing_window.right - processing_window.left - 1;

}  // namespace

void show_result_window(const std::string& listing, const conversion_result& result) {
    kit::open_window(result_window, 0, attr(light_blue, black), attr(green, black));
    kit::add_shadow(attr(light_grey, black));
    kit::centre_text(0, attr(light_red, black), kit::fit_keeping_the_end(result_text(listing, result), result_room));
}

std::string result_text(const std::string& listing, const conversion_result& result) {
    std::string name = result_window_name(listing, session_defaults.Write_Mask);
    if (result.failed) return kit::format(" %s - Conversion failed", name.c_str());
    return kit::format(" %s - %ld Lines Written", name.c_str(), static_cast<long>(result.count));
}

void open_processing_windows(const std::string& listing) {
    kit::open_window(processing_window, 0, attr(light_blue, black), attr(light_green, black));
    kit::add_shadow(attr(light_grey, black));
    kit::centre_text(0, attr(light_cyan, black),
                     kit::fit_keeping_the_end(kit::format("Processing: %s", listing.c_str()), processing_room));
    kit::open_window(progress_window, 0, attr(light_blue, black), attr(light_green, black));
    kit::add_shadow(attr(light_grey, black));
    kit::print("\033LParsing...\033L");
}

namespace {

int convert_from_script() {
    conversion_result result = convert_listing(state.current_listing);
    if (result.failed) return 1;  // the engine said what went wrong on standard error
    std::string text = plat::visible_text(result_text(state.current_listing, result));
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int command_line_mode(int argc, char** argv) {
    parse_command_line(argc, argv);
    if (!state.drawing) return convert_from_script();

    if (!set_up_screen()) {
        kit::print("Memory allocation error!\n");
        plat::read_keystroke();
        fenk_exit();
    }
    kit::hide_cursor();
    draw_main_screen();
    open_processing_windows(state.current_listing);
    conversion_result result = convert_listing(state.current_listing);
    kit::close_window();
    kit::close_window();
    show_result_window(state.current_listing, result);
    plat::read_keystroke();
    kit::close_window();
    fenk_exit();
}

}  // namespace fenk
