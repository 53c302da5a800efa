#include "editor/blocks/block_write.h"

#include <string>

#include "editor/blocks/block_resolution.h"
#include "editor/editor_state.h"
#include "editor/io/file_attributes.h"
#include "editor/io/text_writing.h"
#include "editor/screen/console.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "platform/dos/attributes.h"
#include "platform/terminal/frame.h"

namespace jex {

namespace {

// `what` brings the opening quote and the closing one is added here, as in: writing block to
// 'a.txt'.
void show_writing(const char* what, const std::string& name, int row) {
    std::string message;
    compose_message(message, what, name, "'");
    show_prompt(message, row);
    plat::present_now();  // seen while the block is written, however long that takes
}

// A file without write bits is Read Only for every user, root too, who
// could append to it all the same.
bool read_only(const std::string& name) {
    int attributes = 0;
    return get_attributes(name.c_str(), &attributes) == 0 && (attributes & plat::attr_read_only);
}

}  // namespace

void write_block(window_info* w) {
    store_line_buffer(w->line, w, 1);
    resolve_block();
    if (!state.block_marked || !state.block_file) return;
    const file_info* b = state.block_file;
    pool_pos begin = b->block_begin_pos;
    pool_pos end = b->block_end_pos;
    const int kind = b->block_kind;
    const int row = w->bottom_row;
    saved_row saved;
    save_row(row, saved);

    if (get_string("Filename: ", row, state.edit_file_answer, state.prompt_colour) != 0) {
        restore_row(row, saved);
        return;
    }
    const std::string name = state.edit_file_answer;
    if (check_link_rule(name.c_str(), row) != 0) {
        restore_row(row, saved);
        return;
    }
    if (check_file_exists(name.c_str()) != 0) {
        show_writing("writing block to '", name, row);
        if (write_file_text(name.c_str(), begin, end, kind) == -1)
            show_error(error_warning, row, "could not write block");
    } else {
        show_prompt("File exists. Overwrite or Append? (o/a): ", row);
        int answer = ask_overwrite_append();
        if (answer == answer_overwrite) {
            if (check_write_protect(name.c_str(), row) != -1) {
                show_writing("writing block to '", name, row);
                if (write_file_text(name.c_str(), begin, end, kind) == -1)
                    show_error(error_warning, row, "could not write block");
            }
        } else if (answer == answer_append && read_only(name)) {
            std::string message;
            compose_message(message, "file  '", name, "' is Read Only");
            show_error(error_warning, row, message);
        } else if (answer == answer_append) {
            show_writing("appending block to '", name, row);
            if (append_file_text(name.c_str(), begin, end, kind) == -1)
                show_error(error_warning, row, "could not append block");
        }
    }
    restore_row(row, saved);
}

}  // namespace jex
