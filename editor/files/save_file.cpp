#include "editor/files/save_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/io/disk_stamp.h"
#include "editor/io/file_attributes.h"
#include "editor/io/text_writing.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/text/cut_short_files.h"
#include "editor/text/line_buffer.h"
#include "editor/text/undo_history.h"
#include "editor/windows/window_closing.h"
#include "platform/dos/attributes.h"
#include "platform/terminal/frame.h"

namespace jex {

namespace {

// "Saving 'name'" across the whole row.
void show_saving(const std::string& name, int row) {
    std::string message;
    compose_message(message, "Saving '", name, "'");
    // A long name is cut at the screen width: 95 characters on an 80-column screen show 80.
    int shown =
        static_cast<int>(message.size()) < state.screen_width ? static_cast<int>(message.size()) : state.screen_width;
    put_chars(message.data(), shown, row, 0, state.prompt_colour);
    clear_to_end(shown, row, state.prompt_colour);
    plat::present_now();  // seen while the file is written, however long that takes
}

// The file's text, with its end-of-file mark unless it is to be omitted.
int write_whole_file(const file_info* f, const std::string& name) {
    // file_end lies just past the end-of-file mark, so an omit_eof_mark of 1 ends the write one
    // byte earlier, before the mark.
    return write_file_text(name.c_str(), f->text_start, f->file_end - modes.omit_eof_mark, no_block);
}

void warn(int row, const char* before, const std::string& name, const char* after) {
    std::string message;
    compose_message(message, before, name, after);
    show_error(error_warning, row, message);
}

// "cannot write to 'name'" and the system's reason (an errno value, 0 for none).
void warn_not_written(int row, const std::string& name, int error) {
    std::string message;
    compose_message(message, "cannot write to '", name, "'");
    if (error != 0) message.append(" - ").append(std::strerror(error));
    show_error(error_warning, row, message);
}

bool agreed(const char* question, int row) {
    show_prompt(question, row);
    return ask_yes_no() == answer_yes;
}

// The questions before a file is saved under its own name: whether to
// overwrite what another program wrote there since it was read, and whether
// to drop the text after its end-of-file mark that was never loaded.
bool save_agreed(const file_info* f, int row) {
    if (changed_on_disk(f->name, f->read_from) &&
        !agreed("File changed on disk since it was read. Overwrite? (y/n)", row))
        return false;
    return !f->text_after_eof || agreed("Text after the end-of-file mark will be lost! Save anyway? (y/n): ", row);
}

// Whether something stands under name: a file, or a link (even one that
// leads nowhere, or one whose target cannot be looked at).
bool name_taken(const std::string& name) {
    struct stat st;
    return check_file_exists(name.c_str()) == 0 || lstat(name.c_str(), &st) == 0;
}

bool same_file(const std::string& a, const std::string& b) {
    disk_stamp sa = stamp_of(a);
    disk_stamp sb = stamp_of(b);
    return sa.present && sb.present && sa.device == sb.device && sa.inode == sb.inode;
}

}  // namespace

int save_file(window_info* w) {
    store_line_buffer(w->line, w, 1);
    file_info* f = w->file;
    if (f->modified == 0) return 0;
    if (f->name.empty() || is_cut_short(f)) return save_file_as(w);

    const int row = w->bottom_row;
    saved_row under;
    save_row(row, under);
    if (check_link_rule(f->name.c_str(), row) != 0 || !save_agreed(f, row)) {
        restore_row(row, under);
        return -1;
    }
    show_saving(f->name, row);
    // The Read-only attribute protects the file against every user, root
    // too, who could write it all the same: it is not written at all.
    int attributes = 0;
    const bool read_only = get_attributes(f->name.c_str(), &attributes) == 0 && (attributes & plat::attr_read_only);
    int result = -1;
    int error = 0;
    if (!read_only) {
        result = write_whole_file(f, f->name);
        error = result == 0 ? 0 : errno;
        // What stands on disk now is what the user chose to have there.
        f->read_from = stamp_of(f->name);
    }
    if (result != 0) {
        if (read_only || (get_attributes(f->name.c_str(), &attributes) == 0 && (attributes & plat::attr_read_only)))
            warn(row, "file  '", f->name, "' is Read Only");
        else
            warn_not_written(row, f->name, error);
    }
    restore_row(row, under);
    if (result == 0) {
        f->modified = 0;
        mark_saved(f);
        f->text_after_eof = false;
    }
    return result;
}

int save_file_as(window_info* w) {
    store_line_buffer(w->line, w, 1);
    file_info* f = w->file;
    const int row = w->bottom_row;
    saved_row under;
    save_row(row, under);

    std::string answer;
    if (get_string("New file name: ", row, answer, state.prompt_colour) != 0) {
        restore_row(row, under);
        return -1;
    }
    int result = 0;
    if (name_taken(answer)) {
        show_prompt("Overwrite existing file? (y/n): ", row);
        if (ask_yes_no() != answer_yes)
            result = -1;
        else if (check_link_rule(answer.c_str(), row) == -1)
            result = -1;
        else if (check_file_exists(answer.c_str()) == 0 && check_write_protect(answer.c_str(), row) == -1)
            result = -1;
    }
    if (result == 0) {
        const bool own_file = !f->name.empty() && same_file(answer, f->name);
        show_saving(answer, row);
        result = write_whole_file(f, answer);
        if (result != 0) {
            warn_not_written(row, answer, errno);
        } else {
            f->modified = 0;
            mark_saved(f);
            if (own_file) {
                f->read_from = stamp_of(f->name);
                f->text_after_eof = false;
            }
        }
    }
    restore_row(row, under);
    return result;
}

void save_file_command(window_info* w) { save_file(w); }
void save_file_as_command(window_info* w) { save_file_as(w); }

void file_and_close(window_info* w) {
    // A failed, declined or cancelled save returns -1 and leaves the window open with its text.
    if (save_file(w) == 0) close_window(state.current_window);
}

}  // namespace jex
