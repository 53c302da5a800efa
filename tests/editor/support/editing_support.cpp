#include "editing_support.h"

#include "editor/command_numbers.h"
#include "editor/command_table.h"
#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor_fixture.h"
#include "movement_fixture.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {

using namespace jex;

void type_text(window_info* w, std::string_view text) {
    for (char c : text) {
        // Where char is signed, a character above 0x7F would become a negative key without this
        // cast.
        state.key = static_cast<unsigned char>(c);
        run_command(cmd::type_char, w);
    }
}

void store_buffer(window_info* w) {
    // Storing depends on state.command: delete line keeps trailing blanks. A plain cursor move
    // stops an earlier command from deciding the result.
    state.command = cmd::cursor_down;
    store_line_buffer(w->line, w, 1);
}

void main_loop_turn() {
    try {
        run_editor();
        ADD_FAILURE() << "the main loop ended by itself";
    } catch (const plat::script_used_up&) {}
}

std::vector<std::string> undelete_stack_lines() {
    std::vector<std::string> lines;
    // undelete_count is one past the newest slot, so a count of 2 reads slots 1 and 0. Before the
    // first push it is -1 and the loop does not run.
    for (int i = state.undelete_count - 1; i >= 0; --i)
        lines.emplace_back(state.undelete_stack[i], static_cast<std::size_t>(line_length(state.undelete_stack[i])));
    return lines;
}

std::string warning_of(int command, window_info* w) {
    return warning_shown([&] { run_command(command, w); }, w);
}

std::string warning_shown(const std::function<void()>& action, const window_info* w) {
    try {
        action();
    } catch (const plat::script_used_up&) {
        std::string row = cells(w->bottom_row, 0, 80);
        // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
        // erased.
        row.erase(row.find_last_not_of(' ') + 1);
        return row;
    }
    return "";
}

::testing::AssertionResult all_windows_drawn_right() {
    for (const window_info* v = state.window_list; v; v = v->next) {
        if (!v->visible) continue;
        ::testing::AssertionResult r = window_drawn_right(v);
        if (!r) return r << " in window " << static_cast<char>(v->letter) << " of " << v->file->name;
    }
    return ::testing::AssertionSuccess();
}

void set_block(file_info* f, int kind, long begin_line, int begin_col, long end_line, int end_col) {
    state.block_marked = true;
    state.block_file = f;
    f->block_kind = static_cast<block_kind>(kind);
    f->block_begin_line = begin_line;
    f->block_begin_col = begin_col;
    f->block_end_line = end_line;
    f->block_end_col = end_col;
}

std::string row_text(int row) {
    std::string text = cells(row, 0, 80);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string cursor_text(const window_info* w) {
    const char* text = state.line_buffer_active && state.buffered_line == w->line ? state.line_buffer : w->line;
    return std::string(text, static_cast<std::size_t>(line_length(text)));
}

marked_text cursor_marked(std::string_view marked) {
    marked_text out;
    const std::size_t at = marked.find('|');
    if (at == std::string_view::npos || marked.find('|', at + 1) != std::string_view::npos) {
        ADD_FAILURE() << "no single cursor marker in \"" << marked << '"';
        out.text = std::string(marked);
        return out;
    }
    std::string_view before = marked.substr(0, at);
    const std::size_t line_begin = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    for (char c : before) out.line += c == '\n';
    out.col = static_cast<int>(before.size() - line_begin);
    std::size_t past_end = 0;
    while (past_end < before.size() - line_begin && before[before.size() - 1 - past_end] == '~') ++past_end;
    out.text = std::string(before.substr(0, before.size() - past_end)) + std::string(marked.substr(at + 1));
    return out;
}

}  // namespace jex_test
