#include "editor/files/edit_file.h"

#include "editor/editor_state.h"
#include "editor/io/file_attributes.h"
#include "editor/io/safe_replace.h"
#include "editor/io/text_reading.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/screen/status_line.h"
#include "editor/text/cut_short_files.h"
#include "editor/text/line_buffer.h"
#include "editor/text/record_allocation.h"
#include "editor/text/record_links.h"
#include "editor/text/text_pool.h"
#include "editor/windows/window_records.h"
#include "platform/dos/attributes.h"

namespace jex {

namespace {

void link_after_current(file_info* f) { link_record_after(f, state.current_file, state.file_list); }

// What an interrupted save left beside the file (its old text, or the new
// text that never got its name) is named to the user, never silently kept.
void report_interrupted_saves(const std::string& name) {
    if (name.empty()) return;
    for (const std::string& left : interrupted_save_files(name)) {
        std::string message;
        compose_message(message, "an interrupted save left '", left, "'");
        show_error(error_warning, state.message_row, message);
    }
}

}  // namespace

int load_file(const std::string& name) {
    int result = 0;
    read_facts read;
    int attributes = 0;
    const int error = get_attributes(name.c_str(), &attributes);
    // A name surely naming no file is a new one; a file that merely cannot be
    // looked at (no permission to search its directory, ...) is not, or saving
    // the empty text would replace it.
    if (error != plat::dos_file_not_found && error != plat::dos_path_not_found) {
        result = load_at_text_end(name.c_str(), &read);
        if (result == -1) return -1;
    } else {
        state.load_end = state.text_end;
        if (pool_free_bytes() < 1) {
            // Not even the end-of-file mark of an empty file fits.
            warn_too_big(name.c_str(), state.message_row);
            return -1;
        }
    }

    file_info* f = new_record<file_info>();
    if (!f) {
        show_error(error_warning, state.message_row, "out of memory for file info");
        return -1;
    }
    link_after_current(f);
    f->name = name;
    f->attributes = error == 0 ? attributes : 0;

    f->text_start = state.text_end;
    *state.load_end = eof_mark;
    state.text_end = state.load_end + 1;
    f->file_end = state.text_end;
    f->line_count = read.line_ends;
    f->line_ending = read.lf_line_ends > 0 && read.crlf_line_ends == 0 ? line_ending_lf : line_ending_crlf;
    f->read_from = read.stamp;
    f->text_after_eof = read.text_after_eof_at >= 0;
    f->window_count = 0;
    f->next_window_letter = 'a';
    f->file_number = ++state.file_count;
    state.current_file = f;
    forget_cut_short(f);
    if (result == 1) remember_cut_short(f);
    report_interrupted_saves(name);
    return result;
}

void show_opened_window() {
    redraw_if_visible(state.current_window);
    show_file_count();
    show_window_count();
    show_free_memory();
}

void edit_file(window_info* w) {
    store_line_buffer(w->line, w, 1);
    std::string answer;
    if (get_string("File to edit: ", w->bottom_row, answer, state.prompt_colour) != 0) return;
    if (load_file(answer) == -1) return;
    if (open_window() == -1) return;
    show_opened_window();
}

}  // namespace jex
