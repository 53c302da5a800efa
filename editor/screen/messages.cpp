#include "editor/screen/messages.h"

#include <cstdio>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/status_line.h"
#include "editor/text/text_pool.h"
#include "platform/dos/console.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/program_exit.h"

namespace jex {

namespace {

void put_view(std::string_view text, int row, int col, std::uint8_t attr) {
    put_chars(text.data(), static_cast<int>(text.size()), row, col, attr);
}

// The prompt show_prompt showed last, to be shown again after a resize.
struct shown_prompt {
    std::string text;
    int row = -1;
};
shown_prompt last_prompt;

}  // namespace

// The first assign overwrites buffer, so part2 and part3 must not be views into it.
void compose_message(std::string& buffer, std::string_view part1, std::string_view part2, std::string_view part3) {
    buffer.assign(part1);
    buffer.append(part2);
    buffer.append(part3);
}

// The command lookup lets a key bound to undo line cancel a question just as Esc does.
bool is_escape_key(int code) { return code == key_esc || key_to_command(code) == cmd::undo_line; }

void show_prompt(std::string_view text, int row) {
    if (last_prompt.text.data() != text.data()) last_prompt.text.assign(text);
    last_prompt.row = row;
    int width = state.screen_width;
    int shown = static_cast<int>(text.size()) < width ? static_cast<int>(text.size()) : width;
    put_view(text.substr(0, static_cast<std::size_t>(shown)), row, 0, state.prompt_colour);
    clear_to_end(shown, row, state.prompt_colour);
    set_cursor(shown < width ? shown : width - 1, row);
}

void show_error(int kind, int row, std::string_view text) {
    std::string message;
    if (kind == error_fatal)
        compose_message(message, "Fatal error: ", text);
    else
        compose_message(message, "Warning: ", text, ": press a key");
    saved_row under;
    save_row(row, under);
    show_prompt(message, row);
    if (kind == error_fatal) {
        exit_editor();
        // The terminal is given back (its alternate screen goes) before the
        // program ends, so the message is said on standard error as well.
        plat::present_now();
        if (!plat::current_backend().headless()) {
            plat::run_exit_hooks();
            std::fprintf(stderr, "jex: %s\n", plat::visible_text(message).c_str());
        }
        plat::exit_program(1);
    }
    while (read_key_or_resize() == key_resize) {
        row = follow_resize(row);
        save_row(row, under);
        show_prompt(message, row);
    }
    restore_row(row, under);
    if (state.indicator_shown) {
        state.indicator_shown = false;
        show_search_indicator(indicator_blank, state.status_colour);
    }
}

void exit_editor() {
    // Ctrl-C and Ctrl-Break never stopped being keys here, so nothing of the
    // break handling needs putting back.
    release_pool();
    release_records();
    set_cursor_shape(state.insert_cursor);
}

int read_prompted_key() {
    for (;;) {
        int code = read_key_or_resize();
        if (code != key_resize) return code;
        show_prompt(last_prompt.text, follow_resize(last_prompt.row));
    }
}

int ask_yes_no() {
    for (;;) {
        int code = read_prompted_key();
        if (code == 'y' || code == 'Y') return answer_yes;
        if (code == 'n' || code == 'N') return answer_no;
        if (is_escape_key(code)) return answer_cancel;
    }
}

int ask_overwrite_append() {
    for (;;) {
        int code = read_prompted_key();
        if (code == 'o' || code == 'O') return answer_overwrite;
        if (code == 'a' || code == 'A') return answer_append;
        if (is_escape_key(code)) return answer_escape;
    }
}

}  // namespace jex
