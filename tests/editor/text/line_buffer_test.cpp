// The line buffer: copy-in, store-back with trimming and growth, and the
// undelete stack.
#include "editor/text/line_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/status_line.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// Replaces the buffer's text (with its terminators as given).
void set_buffer(const std::string& text) {
    // The mark is what ends the buffer for count_to_eof, so it has to follow the new text. An LF
    // is stored only if the caller passes one.
    std::memcpy(state.line_buffer, text.data(), text.size());
    state.line_buffer[text.size()] = eof_mark;
}

std::string buffer_text() {
    // Counts up to the mark rather than the LF, so the result includes the line end when there is
    // one.
    return std::string(state.line_buffer, static_cast<std::size_t>(count_to_eof(state.line_buffer)));
}

class line_buffer_test : public editor_test {};

TEST_F(line_buffer_test, trailing_blanks_go_only_when_trimming_is_on_and_allowed) {
    struct case_t {
        int trim_trailing;
        int trim;
        int command;
        const char* expected;
    } cases[] = {
        {1, 1, 0, "abc\nnext\n"},
        {0, 1, 0, "abc   \nnext\n"},
        {1, 0, 0, "abc   \nnext\n"},
        {1, 1, 53, "abc   \nnext\n"},  // delete line never trims
    };
    // The files pile up in one pool, so from the second case on a store works behind earlier
    // files, and records_consistent checks those as well.
    for (const case_t& c : cases) {
        file_info* f = add_file("abc   \nnext\n");
        window_info* w = add_window(f, 1, 10);
        modes.trim_trailing = c.trim_trailing;
        // Has to be set before the store, which reads it to decide whether trimming is allowed.
        state.command = c.command;
        load_line_buffer(w->line, w->bottom_row);
        store_line_buffer(w->line, w, c.trim);
        // The three values are printed without separators: the last case shows as 1153.
        EXPECT_EQ(file_text(f), c.expected) << c.trim_trailing << c.trim << c.command;
        EXPECT_EQ(f->modified, 1);
        EXPECT_TRUE(records_consistent());
    }
}

TEST_F(line_buffer_test, a_line_without_blanks_or_line_end_is_stored_unchanged) {
    file_info* f = add_file("abc\nlast");  // a partial last line
    window_info* w = add_window(f, 1, 10);
    go_to_line(w, 2, 2);
    // An unchanged text_end shows that the store neither added an LF to the partial line nor moved
    // the mark.
    pool_pos end_before = state.text_end;
    load_line_buffer(w->line, w->bottom_row);
    EXPECT_EQ(buffer_text(), "last");
    store_line_buffer(w->line, w, 1);
    EXPECT_EQ(file_text(f), "abc\nlast");
    EXPECT_EQ(state.text_end, end_before);
    EXPECT_EQ(f->modified, 1);  // marked even though nothing moved
}

TEST_F(line_buffer_test, trimming_a_buffer_that_holds_a_broken_line_keeps_its_second_part) {
    file_info* f = add_file("abc\nnext\n");
    window_info* w = add_window(f, 1, 10);
    load_line_buffer(w->line, w->bottom_row);
    // A line break leaves both parts in the buffer: "abc  " LF "def" LF 0x1A.
    const char broken[] = "abc  \ndef\n\x1a";
    // The size less one drops the literal's closing zero but still copies the 0x1A that ends the
    // buffer.
    std::memcpy(state.line_buffer, broken, sizeof broken - 1);
    store_line_buffer(w->line, w, 1);
    // Only the blanks before the first LF go. The pool line "abc\n" of 4 bytes becomes 8 bytes,
    // and "next" has to move up behind both parts.
    EXPECT_EQ(file_text(f), "abc\ndef\nnext\n");
}

TEST_F(line_buffer_test, a_line_of_300_characters_is_edited_in_its_first_255) {
    std::string longline(300, 'x');
    // A repeating alphabet makes a lost or shifted character visible, which a run of one letter
    // would hide.
    for (int i = 0; i < 300; ++i) longline[i] = static_cast<char>('a' + i % 26);
    file_info* f = add_file(longline + "\nshort\n");
    window_info* w = add_window(f, 1, 10);
    // Exactly one key is queued: script_done then proves that the first load warned, and a second
    // warning would throw for want of a key.
    keys_.keys("Enter");  // answers the overflow warning
    load_line_buffer(w->line, w->bottom_row);
    EXPECT_TRUE(keys_.script_done());
    EXPECT_EQ(buffer_text(), longline.substr(0, 255));  // no LF
    load_line_buffer(w->line, w->bottom_row);           // already holding: no second warning
    state.line_buffer[0] = 'Z';
    store_line_buffer(w->line, w, 1);
    // The buffer held 255 characters, so the other 45 and the LF must come from the pool line,
    // with only the first character changed.
    EXPECT_EQ(file_text(f), "Z" + longline.substr(1) + "\nshort\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_buffer_test, the_warning_for_a_long_line_names_it) {
    file_info* f = add_file(std::string(400, 'q') + "\n");
    window_info* w = add_window(f, 1, 10);
    // No key is queued, so the warning throws and stays on the screen to be read. Row 7 is passed
    // instead of the window's bottom row 10, which shows that the argument picks the row.
    EXPECT_THROW(load_line_buffer(w->line, 7), plat::script_used_up);
    EXPECT_EQ(cells(7, 0, 59), "Warning: line buffer overflow - rest of line ignored: press");
}

TEST_F(line_buffer_test, a_grown_line_shortens_the_free_space_shown) {
    file_info* f = add_file("one\ntwo\n");
    window_info* w = add_window(f, 1, 10);
    // Drawn once before the edit. Nothing here draws it again, so the new number below must come
    // from the store itself.
    draw_status_line();
    pool_count free_before = pool_free_bytes();
    load_line_buffer(w->line, w->bottom_row);
    set_buffer("one plus eleven\n");
    store_line_buffer(w->line, w, 1);
    // "one\n" is 4 bytes and "one plus eleven\n" is 16, a growth of 12.
    EXPECT_EQ(pool_free_bytes(), free_before - 12);
    // The number is padded to 8 cells, so that digits left from a longer number would be noticed.
    EXPECT_EQ(cells(state.status_row, 12, 12), "mem=" + std::to_string(free_before - 12) +
                                                   std::string(8 - std::to_string(free_before - 12).size(), ' '));
}

class line_buffer_small_pool_test : public editor_test {
protected:
    // A pool this small can be nearly filled by one long line, which leaves the tests a few dozen
    // free bytes.
    line_buffer_small_pool_test() : editor_test(4096) {}
};

TEST_F(line_buffer_small_pool_test, growth_beyond_the_free_space_truncates_the_line_but_keeps_its_end) {
    // The text and its mark take 4000 + 1 + 8 + 5 + 1 = 4015 bytes, so fewer than 100 remain and
    // the 200 added below cannot fit.
    file_info* f = add_file(std::string(4000, 'a') + "\nedit me\nlast\n");
    window_info* w = add_window(f, 1, 10);
    go_to_line(w, 2, 2);
    pool_count room = pool_free_bytes();
    ASSERT_LT(room, 100);
    load_line_buffer(w->line, w->bottom_row);
    set_buffer("edit me" + std::string(200, '+') + "\n");
    keys_.keys("Enter");
    store_line_buffer(w->line, w, 1);
    EXPECT_TRUE(keys_.script_done());  // "buffer full, part line truncated" was shown
    EXPECT_EQ(state.text_end, state.pool_end);
    EXPECT_EQ(f->line_count, 3);
    // The line grows by exactly the free bytes: with a room of 80, 80 of the 200 plus signs are
    // kept and 120 are dropped, while the LF survives.
    std::string expected_line = "edit me" + std::string(static_cast<std::size_t>(room), '+') + "\n";
    EXPECT_EQ(std::string(w->line, expected_line.size()), expected_line);
    // The line behind was moved up whole, its file mark included, rather than overwritten by the
    // growth.
    EXPECT_EQ(std::string(next_line(w->line), 6), "last\n\x1A");
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_buffer_small_pool_test, growth_that_just_fits_gives_no_warning) {
    file_info* f = add_file(std::string(4000, 'a') + "\nx\n");
    window_info* w = add_window(f, 1, 10);
    go_to_line(w, 2, 2);
    pool_count room = pool_free_bytes();
    load_line_buffer(w->line, w->bottom_row);
    // "x\n" is replaced by the same two bytes plus room plus signs, so the growth equals the free
    // space to the byte, the largest that fits.
    set_buffer("x" + std::string(static_cast<std::size_t>(room), '+') + "\n");
    store_line_buffer(w->line, w, 1);  // no key in the script: a warning would throw
    EXPECT_EQ(state.text_end, state.pool_end);
    EXPECT_TRUE(records_consistent());
}

TEST_F(line_buffer_test, the_undelete_stack_keeps_the_newest_twenty_lines) {
    // An empty stack starts at -1, not 0, yet the first push brings the count to 1.
    EXPECT_EQ(state.undelete_count, -1);
    file_info* f = add_file("");
    (void)f;
    for (int i = 1; i <= 21; ++i) {
        std::string line = "line " + std::to_string(i) + "\n";
        // This string has an LF but no mark after it, so the push must stop at the LF and add the
        // mark itself.
        push_undelete(line.data());
    }
    EXPECT_EQ(state.undelete_count, 20);
    EXPECT_EQ(std::string(state.undelete_stack[19]), "line 21\n\x1A");
    EXPECT_EQ(std::string(state.undelete_stack[0]), "line 2\n\x1A");
    // Taking lines back from the highest filled slot gives them newest first.
    for (int i = 21; i >= 2; --i) {
        // Read as a C string, so the comparison also needs a zero right after the mark.
        std::string slot(state.undelete_stack[state.undelete_count - 1]);
        EXPECT_EQ(slot, "line " + std::to_string(i) + "\n\x1A");
        --state.undelete_count;
    }
}

TEST_F(line_buffer_test, undelete_slots_always_end_in_lf_and_the_mark) {
    std::string longline(300, 'w');
    longline += "\n";
    push_undelete(longline.data());
    // The length is given to compare the full slot: 254 characters, the LF and the mark make 256,
    // so the line's last 46 characters are dropped.
    std::string slot(state.undelete_stack[0], 256);
    EXPECT_EQ(slot, std::string(254, 'w') + "\n\x1A");
    // A last line without LF ends at the mark; the push has to supply the missing LF.
    char partial[] = {'e', 'n', 'd', eof_mark};
    push_undelete(partial);
    EXPECT_EQ(std::string(state.undelete_stack[1]), "end\n\x1A");
    EXPECT_EQ(state.undelete_count, 2);
}

}  // namespace
}  // namespace jex_test
