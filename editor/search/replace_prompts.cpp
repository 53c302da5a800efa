#include "editor/search/replace_prompts.h"

#include <string_view>

#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/console.h"
#include "editor/screen/messages.h"

namespace jex {

namespace {

constexpr std::string_view options_text = "Options  (P)rompt before replace   (N)o prompt: ";
constexpr std::string_view confirm_text = "(R)eplace  (S)kip  (E)xit";
constexpr std::string_view wrap_text = "Search has wrapped.  (C)ontinue or (Q)uit replacing? ";

void put_view(std::string_view text, int row, int col) {
    put_chars(text.data(), static_cast<int>(text.size()), row, col, state.prompt_colour);
}

}  // namespace

int ask_replace_options(const window_info* w) {
    int row = w->bottom_row;
    saved_row under;
    save_row(row, under);
    const int after = static_cast<int>(options_text.size());
    auto show_options = [&] {
        put_view(options_text, row, 0);
        clear_to_end(after, row, state.text_colour);
        set_cursor(after + 2, row);
    };
    show_options();
    int result = 0;
    for (;;) {
        int code = read_key_or_resize();
        if (code == key_resize) {
            row = follow_resize(row);
            save_row(row, under);
            show_options();
            continue;
        }
        if (code == 'P' || code == 'p' || code == key_enter) {
            state.replace_mode = 1;
        } else if (code == 'N' || code == 'n') {
            state.replace_mode = 2;
        } else if (is_escape_key(code)) {
            result = -1;
        } else {
            continue;
        }
        break;
    }
    state.pattern_undefined = result == 0 ? 0 : -1;
    restore_row(row, under);
    return result;
}

int ask_replace_confirm(const window_info* w) {
    const int row = w->cursor_row - 1;
    saved_row under;
    save_row(row, under);
    put_view(confirm_text, row, 39 - static_cast<int>(confirm_text.size()) / 2);
    int answer = confirm_exit;
    for (;;) {
        int code = read_key_or_resize();
        if (code == key_resize) {
            // The row under the question is drawn anew with the rest.
            follow_resize(-1);
            return confirm_again;
        }
        if (code == 'R' || code == 'r')
            answer = confirm_replace;
        else if (code == 'S' || code == 's')
            answer = confirm_skip;
        else if (code == 'E' || code == 'e' || is_escape_key(code))
            answer = confirm_exit;
        else
            continue;
        break;
    }
    restore_row(row, under);
    return answer;
}

bool ask_replace_continue(const window_info* w) {
    const int row = w->bottom_row;
    saved_row under;
    save_row(row, under);
    show_prompt(wrap_text, row);
    bool go_on = false;
    for (;;) {
        int code = read_prompted_key();
        if (code == 'C' || code == 'c')
            go_on = true;
        else if (code == 'Q' || code == 'q' || is_escape_key(code))
            go_on = false;
        else
            continue;
        break;
    }
    restore_row(row, under);
    return go_on;
}

}  // namespace jex
