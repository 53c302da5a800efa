// A paste put in at the cursor: the text as it came, lines split at the line
// length limit with one warning, the pool check, and every window's place
// afterwards.
#include "editor/blocks/paste_text.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/support/editing_support.h"
#include "editor/support/editor_fixture.h"
#include "editor/support/movement_fixture.h"
#include "editor/support/window_support.h"
#include "editor/windows/window_records.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

class paste_test : public editor_test {};

// Pastes into w; the warning row the paste showed (empty when none).
std::string paste_warning(window_info* w, std::string_view text) {
    return warning_shown([&] { paste_text(w, text); }, w);
}

TEST_F(paste_test, text_goes_in_as_it_came) {
    struct paste_case {
        const char* name;
        std::string before;
        long line;
        int col;
        std::string pasted;
        std::string after;
        long cursor_line;
        int cursor_col;
    } cases[] = {
        {"into an empty file", "", 1, 0, "a\n\tb  \n    c\n", "a\n\tb  \n    c\n", 4, 0},
        {"ending without a line end", "x\n", 1, 0, "one\ntwo", "one\ntwox\n", 2, 3},
        // The file's last line gets a line end: text after the last one
        // would show as the end-of-file line.
        {"at the end of the file", "", 1, 0, "one\ntwo", "one\ntwo\n", 2, 3},
        {"into a partial last line", "ab", 1, 1, "x\ny", "ax\nyb\n", 2, 1},
        {"inside a line", "hello world\n", 1, 5, ",\n  there", "hello,\n  there world\n", 2, 7},
        {"past the line end", "ab\nnext\n", 1, 5, "x\ty", "ab   x\ty\nnext\n", 1, 8},
        {"on the end-of-file line", "ab\n", 2, 2, "cd\n", "ab\n  cd\n", 3, 0},
        {"without its 0x1A bytes", "ab\n", 1, 1, "x\x1Ay\n", "axy\nb\n", 2, 0},
        // Loaded text may hold longer lines; the part after the paste stays whole.
        {"onto a line longer than 255", std::string(300, 'q') + "\n", 1, 10, "ab\n",
         std::string(10, 'q') + "ab\n" + std::string(290, 'q') + "\n", 2, 0},
    };
    for (const paste_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editor_state();
        editor_test::TearDown();
        editor_test::SetUp();
        // Typing would indent, wrap and trim: a paste does none of it.
        modes.indent_mode = true;
        modes.word_wrap = true;
        modes.right_margin = 5;
        modes.trim_trailing = true;
        window_info* w = open_text(c.before);
        place_cursor(w, c.line, static_cast<int>(c.line), c.col);
        paste_text(w, c.pasted);
        EXPECT_EQ(file_text(w->file), c.after);
        EXPECT_EQ(w->line_number, c.cursor_line);
        EXPECT_EQ(w->text_col, c.cursor_col);
        EXPECT_EQ(w->file->modified, 1);
        EXPECT_TRUE(records_consistent());
        EXPECT_TRUE(windows_consistent());
    }
}

TEST_F(paste_test, a_line_too_long_is_split_with_one_warning) {
    window_info* w = open_text("abc\n");
    place_cursor(w, 1, 1, 1);
    std::string pasted = std::string(600, 'x');
    EXPECT_EQ(paste_warning(w, pasted), "Warning: pasted lines longer than 254 characters were split: press a key");
    // 253 fit after the "a"; 254 on the next line; the last 93 and the "bc".
    EXPECT_EQ(file_text(w->file),
              "a" + std::string(253, 'x') + "\n" + std::string(254, 'x') + "\n" + std::string(93, 'x') + "bc\n");
    EXPECT_TRUE(records_consistent());

    // Many long lines: still one warning, answered by one key.
    keys_.keys("Enter");
    std::string many;
    for (int i = 0; i < 5; ++i) many += std::string(300, 'm') + "\n";
    EXPECT_EQ(paste_warning(w, many), "");
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(w->file->line_count, 3 + 10);

    // The rest of the line goes to a line of its own when it would not fit.
    reset_editor_state();
    editor_test::TearDown();
    editor_test::SetUp();
    w = open_text("abc\n");
    place_cursor(w, 1, 1, 1);
    EXPECT_NE(paste_warning(w, std::string(253, 'y')), "");
    EXPECT_EQ(file_text(w->file), "a" + std::string(253, 'y') + "\nbc\n");
    EXPECT_EQ(w->line_number, 1);
    EXPECT_TRUE(records_consistent());
}

TEST_F(paste_test, other_windows_keep_their_line_numbers_and_files_behind_move) {
    window_info* lower = open_text("1\n2\n3\n");
    go_to_line(lower, 3, 3);
    window_info* other = open_text("x\ny\n", "other.txt");
    go_to_line(other, 2, 2);
    // Back to the first file, in a window of its own.
    state.current_file = lower->file;
    open_window();
    window_info* w = state.current_window;
    place_cursor(w, 1, 1, 1);
    paste_text(w, "A\nB\n");
    EXPECT_EQ(file_text(w->file), "1A\nB\n\n2\n3\n");
    EXPECT_EQ(lower->line_number, 3);
    EXPECT_EQ(cursor_text(lower), "");  // the text moved under it
    EXPECT_EQ(cursor_text(other), "y");
    EXPECT_EQ(w->line_number, 3);
    EXPECT_EQ(w->cursor_row, 3);
    EXPECT_TRUE(records_consistent());
}

// Lines from..to (1-based) of f, each with its line end.
std::string lines_of(const file_info* f, long from, long to) {
    const std::string text = file_text(f);
    std::string out;
    long n = 1;
    for (std::size_t at = 0; at < text.size() && n <= to; ++n) {
        std::size_t lf = text.find('\n', at);
        std::size_t next = lf == std::string::npos ? text.size() : lf + 1;
        if (n >= from) out += text.substr(at, next - at);
        at = next;
    }
    return out;
}

TEST_F(paste_test, a_marked_block_stays_on_its_text) {
    struct block_case {
        const char* name;
        bool in_other_file;
        int kind;
        long begin, end;  // the block's lines before the paste
        long cursor_line;
        long shift;  // by which its line numbers move
    } cases[] = {
        {"line block below the cursor", false, line_block, 4, 5, 2, 3},
        {"stream block below the cursor", false, stream_block, 3, 4, 1, 3},
        {"block above the cursor", false, line_block, 1, 2, 4, 0},
        {"block in another file", true, line_block, 1, 2, 1, 0},
    };
    for (const block_case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_editor_state();
        editor_test::TearDown();
        editor_test::SetUp();
        file_info* pasted_into = open_text("one\ntwo\nthree\nfour\nfive\nsix\n")->file;
        // The other file lies behind: its text moves with the paste.
        file_info* other = open_text("o1\no2\no3\n", "other.txt")->file;
        state.current_file = pasted_into;
        open_window();
        window_info* w = state.current_window;
        file_info* marked = c.in_other_file ? other : pasted_into;
        set_block(marked, c.kind, c.begin, 1, c.end, 1);
        const std::string block = lines_of(marked, c.begin, c.end);
        place_cursor(w, c.cursor_line, static_cast<int>(c.cursor_line), 1);
        paste_text(w, "A\nB\nC\n");
        ASSERT_TRUE(state.block_marked);
        EXPECT_EQ(state.block_file, marked);
        EXPECT_EQ(marked->block_begin_line, c.begin + c.shift);
        EXPECT_EQ(marked->block_end_line, c.end + c.shift);
        EXPECT_EQ(lines_of(marked, marked->block_begin_line, marked->block_end_line), block);
        EXPECT_TRUE(records_consistent());
        EXPECT_TRUE(windows_consistent());
    }
}

class small_pool_paste_test : public editor_test {
protected:
    small_pool_paste_test() : editor_test(4096) {}
};

TEST_F(small_pool_paste_test, a_paste_the_pool_cannot_take_changes_nothing) {
    window_info* w = open_text("keep\n");
    EXPECT_EQ(paste_warning(w, std::string(5000, 'z')), "Warning: not enough memory for paste: press a key");
    EXPECT_EQ(file_text(w->file), "keep\n");
    EXPECT_EQ(w->file->modified, 0);
    EXPECT_TRUE(records_consistent());
}

}  // namespace
}  // namespace jex_test
