#include "editor/io/termination_save.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "editor/keys/break_handling.h"
#include "editor/editor_state.h"
#include "editor/io/text_writing.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/screen/messages.h"
#include "platform/terminal/backend.h"
#include "platform/dos/paths.h"
#include "platform/terminal/frame.h"
#include "platform/terminal/program_exit.h"

namespace jex {

namespace {

bool holds_buffered_line(const file_info* f) {
    return state.line_buffer_active == 1 && state.buffered_line >= f->text_start && state.buffered_line < f->file_end;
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

// base.save, or base.save.2, base.save.3, ... when that is taken.
std::string free_save_name(const std::string& base, const std::vector<rescued_file>& done) {
    std::string name = base + ".save";
    for (int n = 2; taken(name, done) && n < 1000; ++n) name = base + ".save." + std::to_string(n);
    return name;
}

// The file's text as the screen shows it: the buffered line in place of its
// old text in the pool.
int write_text_of(const file_info* f, const std::string& to) {
    pool_pos end = f->file_end - modes.omit_eof_mark;
    if (!holds_buffered_line(f)) return write_file_text(to.c_str(), f->text_start, end, no_block);

    pool_pos line = state.buffered_line;
    pool_pos buffer = state.line_buffer;
    if (write_file_text(to.c_str(), f->text_start, line, no_block) != 0) return -1;
    if (append_file_text(to.c_str(), buffer, buffer + count_to_eof(buffer), no_block) != 0) return -1;
    return append_file_text(to.c_str(), line + stored_bytes(line), end, no_block);
}

std::string home_directory() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string();
}

}  // namespace

std::vector<rescued_file> save_unsaved_files() {
    plat::present_now();
    std::vector<rescued_file> done;
    for (const file_info* f = state.file_list; f; f = f->next) {
        if (f->modified != 1 && !holds_buffered_line(f)) continue;
        rescued_file r{f->name, {}};
        std::string base = f->name.empty() ? std::string("jex") : f->name;
        std::string beside = free_save_name(base, done);
        if (write_text_of(f, beside) == 0) {
            r.save_name = beside;
        } else if (std::string home = home_directory(); !home.empty()) {
            std::string elsewhere = free_save_name(plat::join_path(home, plat::base_name(base)), done);
            if (write_text_of(f, elsewhere) == 0) r.save_name = elsewhere;
        }
        done.push_back(r);
    }
    return done;
}

void end_on_signal(int signal_number) {
    std::vector<rescued_file> rescued = save_unsaved_files();
    exit_editor();
    restore_break_handling();
    if (!plat::current_backend().headless()) {
        // The terminal first, so that the lines below reach the user's shell.
        plat::run_exit_hooks();
        for (const rescued_file& r : rescued) {
            const char* name = r.name.empty() ? "(no name)" : r.name.c_str();
            if (r.save_name.empty())
                std::fprintf(stderr, "jex: the changes to %s could not be saved\n", name);
            else
                std::fprintf(stderr, "jex: the changes to %s are in %s\n", name, r.save_name.c_str());
        }
    }
    plat::exit_program(128 + signal_number);
}

}  // namespace jex
