// The longest line: every command that lengthens a line stops at the length
// the line buffer takes back whole (254 characters and the LF), so the next
// edit of a line it made never warns of an overflow.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/screen_drawing.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/text/line_buffer.h"

namespace jex_test {
namespace {

using namespace jex;

std::size_t longest_line_in(const std::string& text) {
    std::istringstream in(text);
    std::size_t longest = 0;
    for (std::string line; std::getline(in, line);) longest = std::max(longest, line.size());
    return longest;
}

class line_length_limits : public editor_test {};

TEST_F(line_length_limits, a_line_loads_whole_up_to_254_characters) {
    for (std::size_t n : {253u, 254u, 255u}) {
        SCOPED_TRACE(n);
        reset_editor_state();
        editor_test::TearDown();
        editor_test::SetUp();
        const std::string line(n, 'q');
        file_info* f = add_file(line + "\nnext\n");
        window_info* w = add_window(f, 1, 10);
        const std::string warning = warning_shown([&] { load_line_buffer(w->line, w->bottom_row); }, w);
        if (n < 255) {
            EXPECT_EQ(warning, "");
            EXPECT_EQ(std::string(state.line_buffer, n + 1), line + "\n");
        } else {
            EXPECT_EQ(warning, "Warning: line buffer overflow - rest of line ignored: press a key");
        }
    }
}

TEST_F(line_length_limits, no_command_makes_a_line_longer_than_254_characters) {
    const std::string a251(251, 'a'), a252(252, 'a'), a253(253, 'a'), a254(254, 'a');
    using script = void (*)(plat::headless_backend&);
    const script type_z = [](plat::headless_backend& k) { k.type("z"); };
    const script replace_b = [](plat::headless_backend& k) {
        k.keys("Shift-F7").type("b").keys("Enter").type("bbb").keys("Enter").type("n");
    };
    const script join = [](plat::headless_backend& k) { k.keys("Alt-J"); };
    // A stream block of "XY" on the line above, copied to the cursor.
    const script copy_xy = [](plat::headless_backend& k) { k.keys("Up Home Alt-X Right Alt-X Down End Alt-C"); };
    const script paste_253 = [](plat::headless_backend& k) { k.paste(std::string(253, 'p')); };
    const script paste_254 = [](plat::headless_backend& k) { k.paste(std::string(254, 'p')); };
    struct case_t {
        const char* name;
        std::string text;
        long line;
        int col;
        script keys;
        std::string want;
        const char* warning;
    } cases[] = {
        {"typing_to_254", a253 + "\n", 1, 253, type_z, a253 + "z\n", ""},
        {"typing_past_254", a254 + "\n", 1, 254, type_z, a254 + "\n", "Warning: no more room to add: press a key"},
        {"replace_to_254", a251 + "b\n", 1, 0, replace_b, a251 + "bbb\n", ""},
        {"replace_past_254", a252 + "b\n", 1, 0, replace_b, a252 + "b\n",
         "Warning: Error: line would be too long.: press a key"},
        {"paste_to_254", "a\n", 1, 1, paste_253, "a" + std::string(253, 'p') + "\n", ""},
        {"paste_past_254", "a\n", 1, 1, paste_254, "a" + std::string(253, 'p') + "\np\n",
         "Warning: pasted lines longer than 254 characters were split: press a key"},
        {"join_to_253", a252 + "\nb\n", 1, 252, join, a252 + "b\n", ""},
        {"join_to_254", a253 + "\nb\n", 1, 253, join, a253 + "\nb\n", "Warning: cannot combine lines: press a key"},
        {"block_copy_to_254", "XY\n" + a252 + "\n", 2, 0, copy_xy, "XY\n" + a252 + "XY\n", ""},
        {"block_copy_past_254", "XY\n" + a253 + "\n", 2, 0, copy_xy, "XY\n" + a253 + "\n",
         "Warning: Error: line would be too long.: press a key"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editor_state();
        editor_test::TearDown();
        editor_test::SetUp();
        file_info* f = add_file(c.text, "f.txt");
        window_info* w = add_window(f, 1, 20);
        place_cursor(w, c.line, static_cast<int>(c.line), c.col, c.col > 79 ? c.col - 79 : 0);
        redraw_screen(w);
        c.keys(keys_);
        main_loop_turn();
        store_buffer(w);
        EXPECT_EQ(row_text(w->bottom_row), c.warning);
        EXPECT_EQ(file_text(f), c.want);
        EXPECT_LE(longest_line_in(file_text(f)), 254u);
        EXPECT_TRUE(records_consistent());
    }
}

}  // namespace
}  // namespace jex_test
