#include "editor/io/termination_save.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "editor/editor_state.h"
#include "editor/text/lifted_text.h"
#include "editor/io/safe_replace.h"
#include "editor/io/text_writing.h"
#include "editor/keys/break_handling.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "platform/dos/console.h"
#include "platform/dos/paths.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/program_exit.h"
#include "platform/terminal/signals.h"
#include "platform/util/unique_fd.h"

namespace jex {

namespace {

bool holds_buffered_line(const file_info* f) {
    return state.line_buffer_active && state.buffered_line >= f->text_start && state.buffered_line < f->file_end;
}

bool same_file(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Whether writing `candidate` would replace a file being edited, or a save
// file written already in this round.
bool taken(const std::string& candidate, const std::vector<rescued_file>& done) {
    for (const file_info* g = state.file_list; g; g = g->next) {
        if (g->name.empty()) continue;
        if (plat::absolute_path(g->name) == plat::absolute_path(candidate) || same_file(g->name, candidate))
            return true;
    }
    for (const rescued_file& r : done)
        if (!r.save_name.empty() && plat::absolute_path(r.save_name) == plat::absolute_path(candidate)) return true;
    return false;
}

std::string save_name(const std::string& base, int n) {
    return n == 1 ? base + ".save" : base + ".save." + std::to_string(n);
}

// The file's text as the screen shows it: the buffered line in place of its
// old text in the pool.
int write_text_of(const file_info* f, int fd) {
    pool_pos end = f->file_end - modes.omit_eof_mark;
    if (!holds_buffered_line(f)) return write_range_to(fd, f->text_start, end);

    pool_pos line = state.buffered_line;
    pool_pos buffer = state.line_buffer;
    if (write_range_to(fd, f->text_start, line) != 0) return -1;
    if (write_range_to(fd, buffer, buffer + count_to_eof(buffer)) != 0) return -1;
    return write_range_to(fd, line + stored_bytes(line), end);
}

// Puts the finished temporary file under a name nothing stands under: never
// over an existing file or a link.
bool publish_without_replacing(const std::string& temp, const std::string& name) {
    if (link(temp.c_str(), name.c_str()) == 0) {
        unlink(temp.c_str());
        return true;
    }
    if (errno == EEXIST) return false;
    // A file system without hard links.
    if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // Nor an atomic rename without replacing: take the name first, then
    // rename over the empty file of our own.
    plat::unique_fd claim(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!claim) return false;
    claim.reset();
    if (rename(temp.c_str(), name.c_str()) == 0) return true;
    unlink(name.c_str());
    return false;
}

// Writes f to base.save, or base.save.2, base.save.3, ... when that is taken
// or already exists (a file or a link: it is never opened). The text goes to
// a temporary file first and gets the name only once it is complete, so no
// half rescue ever stands under a save name. "" when nothing could be written.
std::string rescue_to(const file_info* f, const std::string& base, const std::vector<rescued_file>& done) {
    std::string temp_name;
    plat::unique_fd fd = create_beside(base, rescue_suffix, temp_name);
    if (!fd) return {};
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd.get(), 0666 & ~mask);
    bool ok = write_text_of(f, fd.get()) == 0 && fsync(fd.get()) == 0;
    if (fd.close() != 0) ok = false;
    if (ok) {
        for (int n = 1; n < 1000; ++n) {
            std::string name = save_name(base, n);
            if (taken(name, done)) continue;
            if (publish_without_replacing(temp_name, name)) return name;
            if (errno != EEXIST) break;
        }
    }
    unlink(temp_name.c_str());
    return {};
}

std::string home_directory() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string();
}

}  // namespace

std::vector<rescued_file> save_unsaved_files() {
    plat::present_now();
    std::vector<rescued_file> done;
    const line_ending_mode current = modes.line_ending;
    for (const file_info* f = state.file_list; f; f = f->next) {
        if (f->modified != 1 && !holds_buffered_line(f)) continue;
        modes.line_ending = f->line_ending;  // each file as a save of it would write it
        rescued_file r{f->name, {}};
        std::string base = f->name.empty() ? std::string("jex") : f->name;
        r.save_name = rescue_to(f, base, done);
        if (r.save_name.empty())
            if (std::string home = home_directory(); !home.empty())
                r.save_name = rescue_to(f, plat::join_path(home, plat::base_name(base)), done);
        done.push_back(r);
    }
    modes.line_ending = current;
    return done;
}

void end_on_signal(int signal_number) {
    // Nothing ends the program before every save file is complete.
    plat::termination_signals_held hold;
    // A command that was cut short may have the text behind its lines
    // lifted out of the way: the files are whole again first.
    put_back_lifted_text();
    std::vector<rescued_file> rescued = save_unsaved_files();
    plat::ignore_termination_signals();
    exit_editor();
    restore_break_handling();
    if (!plat::current_backend().headless()) {
        // The terminal first, so that the lines below reach the user's shell.
        plat::run_exit_hooks();
        for (const rescued_file& r : rescued) {
            const std::string name = r.name.empty() ? "(no name)" : plat::visible_text(r.name);
            if (r.save_name.empty())
                std::fprintf(stderr, "jex: the changes to %s could not be saved\n", name.c_str());
            else
                std::fprintf(stderr, "jex: the changes to %s are in %s\n", name.c_str(),
                             plat::visible_text(r.save_name).c_str());
        }
    }
    plat::exit_program(128 + signal_number);
}

}  // namespace jex
