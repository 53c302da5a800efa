/*
 * Answers --help and --version before any start-up work, then starts FENK and picks a mode from
 * the argument count and state.drawing. A start-up code other than start_up_ok ends the run with
 * that code, before the terminal is opened. With arguments the terminal is opened only when
 * drawing is set; without them a terminal is required.
 */
#include "formatter/fenk_program.h"

#include <cstdio>
#include <cstring>

#include "formatter/command_line_mode.h"
#include "formatter/fenk_globals.h"
#include "formatter/screens/interactive_mode.h"
#include "formatter/screens/usage_text.h"
#include "formatter/start_up.h"
#include "platform/terminal/signals.h"

namespace fenk {

namespace {

void print_usage() {
    std::printf("FENK %s - BBS CD-directory formatter\n\n", FENK_VERSION_TEXT);
    for (int i = 0; i < usage_line_count; ++i) std::printf("%s\n", usage_lines[i]);
    std::printf(
        "\nWithout arguments FENK runs from its menu bar (it needs a terminal).\n"
        "From a script (no terminal) it converts, prints the result line and\n"
        "ends with status 0, or prints the failure on standard error, status 1.\n");
}

}  // namespace

int fenk_main(int argc, char** argv, screen_opener open_screen) {
    // Matches only as the sole argument: with a second one argc is 3 and both words go on to
    // command_line_mode.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        print_usage();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("FENK %s\n", FENK_VERSION_TEXT);
        return 0;
    }
    // A full disk or a file-size limit is a write error, and a signal takes
    // the work files along.
    plat::ignore_write_signals();
    // Installed before start-up, so the handlers are in place before a conversion can begin.
    plat::install_removal_handlers();
    int code = start_up_fenk();
    if (code != start_up_ok) return code;

    if (argc > 1) {
        if (state.drawing && open_screen) open_screen();
        return command_line_mode(argc, argv);
    }
    if (!state.drawing) {
        std::fputs("FENK: the menus need a terminal; give a listing name to convert from a script\n", stderr);
        return 1;
    }
    if (open_screen) open_screen();
    run_interactive_mode();
    return 0;
}

}  // namespace fenk
