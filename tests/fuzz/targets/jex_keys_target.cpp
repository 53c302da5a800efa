#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/jex_program.h"
#include "editor/main_loop.h"
#include "fuzz/fuzz_targets.h"
#include "fuzz/targets/scratch_directory.h"
#include "fuzz/targets/undo_model.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/mouse.h"
#include "platform/pc/text_screen.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/program_exit.h"
#include "platform/util/unique_fd.h"

namespace fuzz {

namespace {

// Keys a byte of 0x80 or more stands for (below, the byte is typed as a
// character when printable, 0x01 is undo, 0x02 redo, the rest Enter). Printing is left out: it would reach a printer.
const char* const command_keys[] = {
    "Enter",       "Backspace",
    "Del",         "Tab",
    "Shift-Tab",   "Esc",
    "Ins",         "Up",
    "Down",        "Left",
    "Right",       "Home",
    "End",         "PgUp",
    "PgDn",        "Ctrl-Left",
    "Ctrl-Right",  "Ctrl-Home",
    "Ctrl-End",    "Ctrl-PgUp",
    "Ctrl-PgDn",   "Ctrl-Y",
    "Ctrl-T",      "Ctrl-W",
    "Ctrl-Z",      "Ctrl-Backspace",
    "Ctrl-Enter",  "Ctrl-RightBracket",
    "Alt-B",       "Alt-L",
    "Alt-X",       "Alt-U",
    "Alt-G",       "Alt-M",
    "Alt-C",       "Alt-K",
    "Alt-O",       "Alt-E",
    "Alt-F",       "Alt-Comma",
    "Alt-Period",  "Shift-Alt-Slash",
    "Alt-W",       "Alt-N",
    "Alt-F7",      "Alt-F8",
    "Alt-F9",      "Alt-F10",
    "Ctrl-F6",     "Ctrl-F7",
    "Ctrl-F8",     "F9",
    "Shift-F9",    "Ctrl-F9",
    "F10",         "Ctrl-F10",
    "Shift-F5",    "Shift-F6",
    "F5",          "F6",
    "Shift-F7",    "Shift-F8",
    "Ctrl-F1",     "Ctrl-F2",
    "Ctrl-F3",     "Ctrl-F4",
    "Ctrl-F5",     "Alt-V",
    "Alt-I",       "Alt-Z",
    "Alt-Equals",  "Alt-Y",
    "Alt-A",       "Alt-S",
    "Alt-J",       "Alt-T",
    "F1",          "F2",
    "F3",          "F4",
    "Shift-F2",    "Shift-F4",
    "Alt-F2",      "Alt-F4",
    "Alt-1",       "Alt-2",
    "Shift-Alt-1", "Shift-Alt-2",
    "y",           "n",
    "Space",       "Alt-Backspace",
    "Alt-R",
};
// Bytes of 0x80 or more are taken modulo this count: 0x80 is Enter, 0x81 Backspace, 0x82 Del.
// Adding or reordering keys therefore changes what existing corpus inputs do.
constexpr std::size_t command_key_count = sizeof command_keys / sizeof command_keys[0];

// The headless backend that checks the pool whenever the editor asks for a
// key, so after every key it has handled.
class checking_backend : public plat::headless_backend {
public:
    // The check comes before the event is fetched, so it sees the pool as the previous key left
    // it. Calls with asking false go through unchecked.
    std::optional<plat::input_event> next_event(int timeout_ms, bool asking) override {
        if (asking) check();
        return headless_backend::next_event(timeout_ms, asking);
    }
    // Static, so that jex_random_keys can also run it after the editor has ended, when no further
    // key request would trigger it.
    static void check() {
        std::string failure = pool_invariant_failure();
        if (!failure.empty()) broken(failure);
    }
};

void put_file(const char* name, const std::string& text) {
    plat::unique_fd fd(open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd || !plat::write_fully(fd.get(), text.data(), text.size())) broken("cannot write a file to edit");
}

}  // namespace

int jex_random_keys(const std::uint8_t* data, std::size_t size) {
    in_scratch_directory here;
    put_file("one.txt", "first line\r\n\tindented with a tab\r\n(brackets [and] {braces})\r\n\r\nlast\r\n");
    put_file("two.txt", std::string(300, 'w') + "\nsecond\n");

    checking_backend keys;
    for (std::size_t i = 0; i < size; ++i) {
        unsigned char b = data[i];
        if (b >= 0x20 && b < 0x7F)
            keys.type(std::string(1, static_cast<char>(b)));
        else if (b >= 0x80)
            keys.keys(command_keys[(b - 0x80) % command_key_count]);
        else if (b == 0x01)
            keys.keys("Alt-Backspace");
        else if (b == 0x02)
            keys.keys("Alt-R");
        else
            keys.keys("Enter");
    }
    keys.idle_limit_ms = 1000;

    jex::reset_editor_state();
    plat::reset_screen();
    plat::reset_keyboard();
    plat::reset_mouse();
    plat::set_backend(&keys);
    setenv("JEX_POOL_MB", "1", 1);
    std::vector<std::string> args = {"jex", "one.txt", "two.txt"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // When jex ends before the keys do, it is started again on the files as
    // they are now.
    // Undo and redo are checked against a model after every key; at the end
    // every step is undone and each file must be back as it was loaded.
    jex::command_observer = check_undo_model;
    for (int run = 0; run < 50 && !keys.script_done(); ++run) {
        reset_undo_model();
        try {
            jex::jex_main(static_cast<int>(args.size()), argv.data(), jex::terminal_use::keep_backend);
        } catch (const plat::script_used_up&) {
            checking_backend::check();
            check_undo_all();
            checking_backend::check();
            break;
        } catch (const plat::program_ended&) {}
        checking_backend::check();
    }
    jex::command_observer = nullptr;
    jex::reset_editor_state();
    plat::set_backend(nullptr);
    unsetenv("JEX_POOL_MB");
    return 0;
}

}  // namespace fuzz
