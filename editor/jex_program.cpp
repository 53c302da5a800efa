#include "editor/jex_program.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "editor/editor_state.h"
#include "editor/io/termination_save.h"
#include "editor/keys/break_handling.h"
#include "editor/screen/messages.h"
#include "editor/start_up.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/signals.h"
#include "platform/terminal/terminal_backend.h"

namespace jex {

namespace {

constexpr const char* usage_text =
    "Usage: jex [FILE]...\n"
    "       jex --help | --version\n"
    "\n"
    "jex is a full-screen text editor. It opens the first FILE named; Alt-F4\n"
    "opens the next one. A name holding the wildcards * or ? that is not itself\n"
    "a file stands for the files it matches, opened one at a time. A name that\n"
    "does not exist is opened as a new file. Without a FILE, jex asks for one.\n"
    "\n"
    "F1 shows the keys, F2 saves, F3 quits a window, F4 saves and quits.\n";

// Whatever way the run ends, interrupts and termination signals go back to
// what they were.
struct run_guard {
    // The hook covers an exit that does not unwind the stack; running both it and the destructor
    // is harmless, as the first restore clears the saved mark.
    run_guard() {
        save_break_handling();
        plat::add_exit_hook(restore_break_handling);
    }
    ~run_guard() {
        plat::set_termination_routine(nullptr);
        restore_break_handling();
    }
    run_guard(const run_guard&) = delete;
    run_guard& operator=(const run_guard&) = delete;
};

}  // namespace

int jex_main(int argc, char** argv, terminal_use use) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(usage_text, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("jex %s\n", JEX_VERSION_TEXT);
        return 0;
    }
    if (use == terminal_use::take_over && !plat::on_terminal()) {
        std::fputs("jex: standard input and output must be a terminal\n", stderr);
        return 1;
    }

    plat::ignore_write_signals();
    // Nothing is kept from an earlier run in the same process.
    reset_editor_state();
    state.next_arg = 1;
    state.arg_wildcard_open = 0;
    state.arg_count = argc;
    state.arg_vector = argv;

    run_guard guard;
    std::unique_ptr<plat::backend> terminal;
    if (use == terminal_use::take_over) {
        terminal = plat::open_terminal_backend(plat::mouse_reporting::presses);
        if (!terminal) {
            std::fputs("jex: cannot take over the terminal\n", stderr);
            return 1;
        }
    }
    install_ignore_break();
    plat::set_termination_routine(end_on_signal);

    init_editor();
    start_editor();
    exit_editor();
    return 0;
}

}  // namespace jex
