// Format paragraph and format text in front of much text, which they lift
// out of the way while they work, give what they give in front of a little
// (the same free pool in both): the same paragraph, line counts, windows,
// warnings and screen, also when the pool runs full on the way.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/format/paragraph_formatting.h"
#include "editor/screen/screen_drawing.h"
#include "editor/search/replace_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

constexpr std::size_t big_tail = (1 << 20) + 4096;

struct paragraph_case {
    std::string paragraph;  // up to and with the blank line that ends it
    long cursor_line = 1;
    int cursor_col = 0;
    long other_line = 1;  // a second window, on the paragraph or below it
    bool whole = true;    // format paragraph; false: format text
    long room = -1;       // free pool left; -1: plenty
};

// What the format leaves that does not depend on what lies behind.
struct formatted {
    std::string paragraph;
    long lines_before_tail = 0;
    std::vector<std::string> windows;
    std::vector<std::string> screens;  // the text rows and the status line, at each key read
    std::string screen;
    bool ran_out = false;
    bool operator==(const formatted&) const = default;
};

std::string text_rows(const std::string& screen) {
    // Rows 2-10 and 13-21 hold the windows' text, row 24 the status line.
    std::istringstream in(screen);
    std::string row, out;
    for (int r = 0; std::getline(in, row); ++r)
        if ((r >= 2 && r <= 10) || (r >= 13 && r <= 21) || r == 24) out += row.substr(0, 80) + "\n";
    return out;
}

class text_behind : public editor_test {
protected:
    text_behind() : editor_test(8 << 20) {}

    formatted run(const paragraph_case& c, std::size_t tail_bytes) {
        TearDown();
        SetUp();
        recording_keys keys;
        plat::set_backend(&keys);
        std::string tail;
        while (tail.size() < tail_bytes) tail += "tail line\n";
        const std::string text = c.paragraph + tail;
        // A file in front takes the pool down to the room asked for (both
        // runs the same), or evens the two runs' free pool.
        const pool_count free = pool_free_bytes();
        const pool_count room = c.room >= 0 ? c.room : 2 << 20;
        add_file(std::string(static_cast<std::size_t>(free - room) - text.size() - 2, 'f'), "front.txt");
        file_info* f = add_file(text, "para.txt");
        window_info* other = add_window(f, 12, 22);
        place_cursor(other, c.other_line, 12 + static_cast<int>(std::min<long>(c.other_line - 1, 3)), 0);
        window_info* w = add_window(f, 1, 10);
        place_cursor(w, c.cursor_line, 1 + static_cast<int>(std::min<long>(c.cursor_line - 1, 3)), c.cursor_col);
        state.current_window = w;
        state.current_file = f;
        redraw_screen(w);
        formatted r;
        try {
            if (c.whole)
                format_paragraph(w);
            else
                format_text(w);
        } catch (const plat::script_used_up&) {
            r.ran_out = true;
        }
        redraw_screen(w);
        const std::string all = file_text(f);
        const std::size_t end = all.rfind(tail);
        r.paragraph = end == std::string::npos ? all : all.substr(0, end);
        long tail_lines = 0;
        for (char ch : tail) tail_lines += ch == '\n';
        r.lines_before_tail = f->line_count - tail_lines;
        for (const window_info* v = state.window_list; v; v = v->next) {
            std::ostringstream s;
            s << v->line_number << " at " << (v->line - f->text_start) << " row " << v->cursor_row << " col "
              << v->text_col << " modified " << f->modified;
            r.windows.push_back(s.str());
        }
        for (const std::string& screen : keys.screens) r.screens.push_back(text_rows(screen));
        r.screen = text_rows(whole_screen());
        EXPECT_TRUE(records_consistent());
        plat::set_backend(&keys_);
        return r;
    }
};

TEST_F(text_behind, changes_nothing_a_format_does) {
    std::mt19937 random(43);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 60; ++round) {
        paragraph_case c;
        const int lines = 3 + below(20);
        for (int i = 0; i < lines; ++i) {
            const int length = 1 + below(round % 10 == 0 ? 250 : 110);
            std::string line;
            while (static_cast<int>(line.size()) < length) {
                line += std::string(static_cast<std::size_t>(1 + below(3) / 2), ' ');
                line += std::string(static_cast<std::size_t>(1 + below(12)), static_cast<char>('a' + below(26)));
                if (below(6) == 0) line += '.';
            }
            c.paragraph += line.substr(0, static_cast<std::size_t>(length)) + "\n";
        }
        c.paragraph += "\n";
        c.cursor_line = 1 + below(lines);
        c.cursor_col = below(30);
        c.other_line = 1 + below(lines + 5);
        c.whole = below(2) == 0;
        if (below(3) == 0) c.room = below(40);
        const formatted lifted = run(c, big_tail);
        const formatted in_place = run(c, 4096);
        EXPECT_EQ(lifted, in_place) << "round " << round << "\n" << c.paragraph;
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace jex_test
