// The block operations' steps and tab expansion against their first,
// one-step-at-a-time form (block_steps_reference): on generated files,
// blocks, cursors and windows, every command gives the same text, file
// records, windows, marks, warnings and screen.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "block_steps_reference.h"
#include "editor/blocks/block_operation.h"
#include "editor/blocks/box_block_moves.h"
#include "editor/blocks/range_block_moves.h"
#include "editor/blocks/tab_expansion.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/search/replace_support.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

struct window_place {
    int file;
    long line;
    int col;
};

struct scenario {
    std::vector<std::string> texts;
    int kind = 0;
    int block_file = 0;
    long bl = 1, el = 1;
    int bc = 0, ec = 0;
    std::vector<window_place> windows;  // the last is the current one
    int command = 0;
    int tab_size = 0;  // 0: as it starts
    long room = -1;    // the free pool left by a filler file; -1: no filler
};

std::string describe(const scenario& s) {
    std::ostringstream out;
    for (const std::string& t : s.texts) out << '"' << t << "\" ";
    out << "kind " << s.kind << " in " << s.block_file << " " << s.bl << ":" << s.bc << "-" << s.el << ":" << s.ec
        << " command " << s.command << " windows";
    for (const window_place& w : s.windows) out << ' ' << w.file << '@' << w.line << ':' << w.col;
    return out.str();
}

struct result {
    replace_outcome outcome;
    std::vector<std::string> screens;  // at each key the operation read
    std::string marks;
    bool ran_out = false;
};

struct routines {
    const char* name;
    jex::block_steps steps;
};

class block_steps : public editor_test {
protected:
    result run(const scenario& s, const routines& steps, void (*expand)(window_info*) = nullptr) {
        TearDown();
        SetUp();
        if (s.tab_size) modes.tab_size = s.tab_size;
        recording_keys keys;
        if (s.command == cmd::fill_block) keys.type("x");
        plat::set_backend(&keys);
        std::vector<file_info*> files;
        for (std::size_t i = 0; i < s.texts.size(); ++i) files.push_back(add_file(s.texts[i], i ? "b.txt" : "a.txt"));
        if (s.room >= 0) add_file(std::string(static_cast<std::size_t>(pool_free_bytes() - s.room - 1), 'f'), "filler");
        window_info* w = nullptr;
        int top = 1;
        const int rows = 22 / static_cast<int>(s.windows.size());
        for (const window_place& p : s.windows) {
            w = add_window(files[static_cast<std::size_t>(p.file)], top, top + rows - 2);
            place_cursor(w, p.line, top + static_cast<int>(std::min<long>(p.line - 1, 2)), p.col);
            top += rows;
        }
        state.current_window = w;
        state.current_file = w->file;
        set_block(files[static_cast<std::size_t>(s.block_file)], s.kind, s.bl, s.bc, s.el, s.ec);
        redraw_screen(w);
        result r;
        state.command = s.command;
        try {
            if (expand)
                expand(w);
            else
                block_operation(w, steps.steps);
        } catch (const plat::script_used_up&) {
            r.ran_out = true;
        }
        r.screens = keys.screens;
        r.outcome = outcome_now();
        std::ostringstream m;
        for (const file_info* f = state.file_list; f; f = f->next)
            m << f->block_kind << ' ' << f->block_begin_line << ':' << f->block_begin_col << '-' << f->block_end_line
              << ':' << f->block_end_col << ' ';
        m << state.block_marked << ' ' << state.command;
        r.marks = m.str();
        if (!r.ran_out) {
            EXPECT_TRUE(records_consistent()) << steps.name << ": " << describe(s);
        }
        plat::set_backend(&keys_);
        return r;
    }
};

const routines program{"the program's steps", {box_block_operation, range_block_operation}};
const routines reference{"the reference", {reference_box_steps, reference_range_steps}};

void expect_same(const result& a, const result& b, const std::string& what) {
    EXPECT_EQ(a.outcome.files, b.outcome.files) << what;
    EXPECT_EQ(a.outcome.windows, b.outcome.windows) << what;
    EXPECT_EQ(a.outcome.screen, b.outcome.screen) << what;
    EXPECT_EQ(a.screens, b.screens) << what;
    EXPECT_EQ(a.marks, b.marks) << what;
    EXPECT_EQ(a.ran_out, b.ran_out) << what;
}

// A few hand-made cases that reach the edges: the file's end, lines at the
// line buffer's limit, moves across files and onto the block's own lines.
const scenario table[] = {
    {{"l1\nl2\nl3\nl4\n"}, 2, 0, 1, 2, 0, 0, {{0, 4, 0}, {0, 3, 1}}, cmd::move_block},
    {{"l1\nl2\nl3\nl4\n"}, 2, 0, 3, 4, 0, 0, {{0, 4, 0}, {0, 1, 0}}, cmd::move_block},
    {{"a1\na2\na3\n", "b1\nb2\n"}, 2, 0, 2, 3, 0, 0, {{0, 3, 0}, {1, 1, 0}}, cmd::move_block},
    {{"a1\na2\na3\n", "b1\nb2\n"}, 2, 1, 1, 2, 0, 0, {{0, 3, 0}, {1, 2, 0}}, cmd::move_block},
    {{"abcdef\nghij\nklmnop\n"}, 3, 0, 1, 2, 2, 1, {{0, 3, 2}}, cmd::move_block},
    {{"0123456789abcdef\nABCDEFGHIJKLMNOP\nshort\n\n"}, 1, 0, 1, 3, 2, 5, {{0, 2, 12}}, cmd::move_block},
    {{"ab11cd\nab22cd\nab33cd\nab44cd\n"}, 1, 0, 1, 3, 2, 3, {{0, 2, 2}}, cmd::move_block},
    {{"ab\nc\n"}, 1, 0, 1, 2, 0, 1, {{0, 2, 5}}, cmd::move_block},
    {{"abc\ndef"}, 1, 0, 1, 2, 0, 1, {{0, 2, 3}}, cmd::copy_block},
    {{"XY\n" + std::string(253, 'L') + "\n"}, 1, 0, 1, 1, 0, 0, {{0, 2, 0}}, cmd::overlay_block},
    {{std::string(254, 'L') + "\nab\n"}, 1, 0, 2, 2, 0, 0, {{0, 1, 3}}, cmd::copy_block},
    {{"abcd\nefgh\n", "12\n34\n56\n"}, 1, 0, 1, 2, 1, 2, {{0, 2, 0}, {1, 2, 1}}, cmd::move_block},
};

TEST_F(block_steps, match_the_reference_on_the_table) {
    for (const scenario& s : table) expect_same(run(s, program), run(s, reference), describe(s));
}

TEST_F(block_steps, match_the_reference_on_generated_texts) {
    std::mt19937 random(21);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int commands[] = {cmd::fill_block,    cmd::copy_block,   cmd::kopy_block,
                            cmd::move_block,    cmd::overlay_block, cmd::delete_block};
    for (int round = 0; round < 3000; ++round) {
        scenario s;
        const int file_count = 1 + below(2);
        std::vector<long> lines;
        for (int f = 0; f < file_count; ++f) {
            const int n = 1 + below(8);
            std::string text;
            for (int i = 0; i < n; ++i) {
                const int length = below(10) == 0 ? 0 : below(round % 50 == 0 ? 250 : 14);
                for (int k = 0; k < length; ++k) text += "abcdefgh  "[below(10)];
                text += '\n';
            }
            if (below(6) == 0) text += "tail";  // a last line without its line end
            s.texts.push_back(text);
            lines.push_back(n);
        }
        s.kind = 1 + below(3);
        s.block_file = below(file_count);
        const long n = lines[static_cast<std::size_t>(s.block_file)];
        s.bl = 1 + below(static_cast<int>(n));
        s.el = 1 + below(static_cast<int>(n));
        if (s.el < s.bl) std::swap(s.bl, s.el);
        s.bc = below(16);
        s.ec = below(16);
        if ((s.kind != 3 || s.bl == s.el) && s.ec < s.bc) std::swap(s.bc, s.ec);
        const int window_count = 1 + below(3);
        for (int i = 0; i < window_count; ++i) {
            const int f = below(file_count);
            s.windows.push_back({f, 1 + below(static_cast<int>(lines[static_cast<std::size_t>(f)]) + 1), below(18)});
        }
        s.command = commands[below(6)];
        expect_same(run(s, program), run(s, reference), describe(s));
        if (HasFailure()) return;
    }
}

// Line blocks with tabs: several files and windows, lines that reach the
// line buffer's limit, and pools too small for every line's blanks.
TEST_F(block_steps, tab_expansion_matches_the_reference) {
    std::mt19937 random(84);
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 1500; ++round) {
        scenario s;
        std::vector<long> lines;
        const int file_count = 1 + below(2);
        for (int f = 0; f < file_count; ++f) {
            const int n = 1 + below(8);
            std::string text;
            for (int i = 0; i < n; ++i) {
                const int length = below(round % 40 == 0 ? 250 : 20);
                for (int k = 0; k < length; ++k) text += "ab\t  \tcd"[below(9)];
                text += '\n';
            }
            s.texts.push_back(text);
            lines.push_back(n);
        }
        s.kind = 2;
        s.block_file = below(file_count);
        const long n = lines[static_cast<std::size_t>(s.block_file)];
        s.bl = 1 + below(static_cast<int>(n));
        s.el = 1 + below(static_cast<int>(n));
        if (s.el < s.bl) std::swap(s.bl, s.el);
        for (int i = 0, count = 1 + below(3); i < count; ++i) {
            const int f = below(file_count);
            s.windows.push_back({f, 1 + below(static_cast<int>(lines[static_cast<std::size_t>(f)]) + 1), below(18)});
        }
        s.tab_size = 1 + below(9);
        // Now and then a pool with only a little room left.
        if (below(5) == 0) s.room = below(200);
        expect_same(run(s, program, expand_block_tabs), run(s, reference, reference_expand_block_tabs),
                    describe(s) + " tabs " + std::to_string(s.tab_size) + " room " + std::to_string(s.room));
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace jex_test
