// The one-line editor for typed answers (file names, search strings, numbers).
#include "editor/screen/get_string.h"

#include <string>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/messages.h"
#include "editor/screen/status_line.h"
#include "platform/pc/input_news.h"

namespace jex {

namespace {

// The commands whose keys edit an answer, by what they do there.
enum prompt_command : int {
    // The values are the command numbers themselves, so the result of key_to_command can be
    // switched on directly, and a key rebound in the key map changes its role here as well.
    accept = cmd::new_line,
    accept_indent = cmd::next_line_indent,
    accept_start = cmd::next_line_start,
    right = cmd::cursor_right,
    left = cmd::cursor_left,
    to_end = cmd::end_of_line,
    to_start = cmd::home,
    backspace = cmd::backspace,
    delete_char = cmd::delete_char,
    erase_all = cmd::delete_line,
    cancel = cmd::undo_line,
    search_case = cmd::toggle_search_case,
};

// The working text and where it stands on the screen. The text may be longer than the row has room
// for; what lies beyond the last column is kept but not drawn.
struct answer_line {
    int row;
    int start;  // screen column of the answer's first character
    std::uint8_t attr;
    std::string text;

    // Shows the text from index i on and clears what follows.
    void show_from(std::size_t i) const {
        int col = start + static_cast<int>(i);
        if (col >= state.screen_width) return;
        put_chars(text.data() + i, static_cast<int>(text.size() - i), row, col, attr);
        // After a deletion the text is one shorter, and this blanks the cell its last character
        // used to occupy.
        int after = start + static_cast<int>(text.size());
        if (after < state.screen_width) clear_to_end(after, row, state.text_colour);
    }
};

}  // namespace

int get_string(std::string_view prompt, int row, std::string& answer, std::uint8_t attr) {
    saved_row under;
    save_row(row, under);

    answer_line line{row, static_cast<int>(prompt.size()), attr, answer};
    auto show_all = [&] {
        put_chars(prompt.data(), static_cast<int>(prompt.size()), row, 0, attr);
        if (line.start < state.screen_width) clear_to_end(line.start, row, state.text_colour);
        line.show_from(0);
    };
    show_all();

    std::size_t cursor = line.text.size();
    bool first_key = true;
    int result = 0;
    for (bool done = false; !done;) {
        int col = line.start + static_cast<int>(cursor);
        set_cursor(col < state.screen_width ? col : state.screen_width - 1, row);

        int code = read_key_or_resize();
        if (code == key_resize) {
            // The screen is drawn anew at its new size; the prompt and the
            // answer so far come back on the row that now ends its window.
            row = follow_resize(row);
            line.row = row;
            save_row(row, under);
            show_all();
            continue;
        }
        if (code == key_mouse) continue;  // the mouse does nothing here
        int command = code == key_enter ? accept : code == key_esc ? cancel : key_to_command(code);
        bool erase_default = first_key;
        first_key = false;

        switch (command) {
            case accept:
            case accept_indent:
            case accept_start:
                answer = line.text;
                done = true;
                break;
            case cancel:
                result = -1;
                done = true;
                break;
            case right:
                if (cursor < line.text.size()) ++cursor;
                break;
            case left:
                if (cursor > 0) --cursor;
                break;
            case to_end: cursor = line.text.size(); break;
            case to_start: cursor = 0; break;
            case backspace:
                if (cursor > 0) {
                    line.text.erase(--cursor, 1);
                    line.show_from(cursor);
                }
                break;
            case delete_char:
                if (cursor < line.text.size()) {
                    line.text.erase(cursor, 1);
                    line.show_from(cursor);
                }
                break;
            case erase_all:
                line.text.clear();
                cursor = 0;
                line.show_from(0);
                break;
            case search_case:
                state.search_case = state.search_case == ignore_case ? match_case : ignore_case;
                show_search_case();
                break;
            default: {
                if (code >= 0x100 && code != key_paste) break;
                if (erase_default) {
                    line.text.clear();
                    cursor = 0;
                    line.show_from(0);
                }
                // Typing overwrites; the last column stays free for the cursor.
                auto type = [&](char ch) {
                    if (line.start + static_cast<int>(cursor) >= state.screen_width - 1) return;
                    if (cursor == line.text.size())
                        line.text.push_back(ch);
                    else
                        line.text[cursor] = ch;
                    put_cell(static_cast<unsigned char>(ch), line.start + static_cast<int>(cursor), row, attr);
                    ++cursor;
                };
                if (code != key_paste) {
                    type(static_cast<char>(code));
                    break;
                }
                // A paste is typed up to its first line end, tabs and other
                // control characters too; only the end-of-file mark, which
                // no answer can hold, is left out.
                for (char ch : plat::paste_text()) {
                    if (ch == line_end) break;
                    if (ch != eof_mark) type(ch);
                }
                break;
            }
        }
    }
    restore_row(row, under);
    return result;
}

}  // namespace jex
