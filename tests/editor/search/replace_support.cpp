/*
 * Turns the emulated screen and the editor's records into plain strings, so that two replaces can
 * be compared by equality. The key script stores a whole_screen picture at each key, rows_with
 * picks rows out of such a picture, and outcome_now walks the file and window lists in state and
 * adds a last picture.
 */
#include "replace_support.h"

#include <sstream>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"

namespace jex_test {

using namespace jex;

std::optional<plat::input_event> recording_keys::next_event(int timeout_ms, bool asking) {
    auto ev = plat::headless_backend::next_event(timeout_ms, asking);
    // Other events, and calls that bring none, pass without a picture, so the count of screens is
    // the count of keys taken.
    if (ev && ev->kind == plat::input_event::type::key) screens.push_back(whole_screen());
    return ev;
}

std::string whole_screen() {
    std::string out;
    for (int row = 0; row < 25; ++row) {
        out += cells(row, 0, 80);
        for (int col = 0; col < 80; ++col) out += static_cast<char>(attr_at(row, col));
        out += '\n';
    }
    return out;
}

std::string rows_with(const std::string& screen, const std::string& text) {
    std::string out;
    // A row is 80 characters, 80 attributes and a line end, so the third row starts at 322.
    for (std::size_t at = 0; at < screen.size(); at += 161) {
        std::string row = screen.substr(at, 80);
        if (row.find(text) != std::string::npos) out += row.substr(0, row.find_last_not_of(' ') + 1);
    }
    return out;
}

replace_outcome outcome_now() {
    replace_outcome o;
    for (const file_info* f = state.file_list; f; f = f->next) {
        std::ostringstream s;
        // Offsets from the pool's start, not addresses, so runs whose pools lie at different
        // addresses still compare equal.
        s << f->name << " at " << (f->text_start - state.pool_start) << "-" << (f->file_end - state.pool_start)
          << " lines " << f->line_count << " modified " << f->modified << " redraw " << f->redraw << " markers";
        for (const marker& m : f->markers) s << ' ' << m.line_number << ':' << m.text_col << ':' << m.is_set;
        s << "\n" << file_text(f);
        o.files.push_back(s.str());
    }
    for (const window_info* w = state.window_list; w; w = w->next) {
        std::ostringstream s;
        s << w->file->name << ' ' << static_cast<char>(w->letter) << " line " << w->line_number << " at "
          << (w->line - state.pool_start) << " row " << w->cursor_row << " col " << w->text_col << '/' << w->screen_col
          << '/' << w->first_col;
        o.windows.push_back(s.str());
    }
    o.files.push_back("text_end " + std::to_string(state.text_end - state.pool_start));
    o.screen = whole_screen();
    return o;
}

}  // namespace jex_test
