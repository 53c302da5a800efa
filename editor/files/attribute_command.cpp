/*
 * Asks for attribute letters on the window's bottom row, turns them into an attribute word and
 * sets it on the file under its name. The record and the headers change only once that call has
 * succeeded, and the row is put back on each way out.
 */
#include "editor/files/attribute_command.h"

#include <string>

#include "editor/editor_state.h"
#include "editor/io/file_attributes.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/window_header.h"
#include "platform/dos/attributes.h"

namespace jex {

// Letters are or-ed together, so order and repeats don't matter: "rhR" gives read-only plus
// hidden. An answer with no known letter, such as "x", gives 0.
int attributes_from_letters(std::string_view letters) {
    int word = 0;
    for (char c : letters) {
        switch (c) {
            case 'A':
            case 'a': word |= plat::attr_archive; break;
            case 'S':
            case 's': word |= plat::attr_system; break;
            case 'H':
            case 'h': word |= plat::attr_hidden; break;
            case 'R':
            case 'r': word |= plat::attr_read_only; break;
            default: break;
        }
    }
    return word;
}

void set_file_attributes(window_info* w) {
    file_info* f = w->file;
    const int row = w->bottom_row;
    saved_row under;
    save_row(row, under);
    std::string answer;
    // A cancelled prompt and an empty answer both leave the attributes alone.
    if (get_string("Enter new file attributes, \"AaSsHhRr\" : ", row, answer, state.prompt_colour) != 0 ||
        answer.empty()) {
        restore_row(row, under);
        return;
    }
    int word = attributes_from_letters(answer);
    if (set_attributes(f->name.c_str(), word) != 0) {
        show_error(error_warning, row, "New file attributes not set");
        restore_row(row, under);
        return;
    }
    f->attributes = word;
    // The same file may be shown in several windows, and each visible one shows its name.
    for (const window_info* s = state.window_list; s; s = s->next)
        if (s->file == f && s->visible) show_file_name(s);
    restore_row(row, under);
}

}  // namespace jex
