// The text pool: line walking, moves and the repair of stored positions.
#include "editor/text/text_pool.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "editor/editor_state.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "editor/text/position_repair.h"
#include "platform/terminal/program_exit.h"

namespace jex_test {
namespace {

using namespace jex;

// Checks the one block of memory that holds the text of the loaded files end to end, each closed
// by an end mark, while file and window records point into it. Walking results are compared as
// pointers and lengths, and block moves with memmove. Edits go through the line buffer or through
// remove_lines and insert_line, which shift the text behind the change, repair positions in bytes
// and then re-anchor windows by line. The last tests allocate the pool itself under chosen sizes
// and limits.
class text_pool_test : public editor_test {};

TEST_F(text_pool_test, lines_are_walked_forward_and_back_within_their_file) {
    file_info* a = add_file("first\n\nthird line\n");
    file_info* b = add_file("other\n");
    pool_pos l1 = a->text_start;
    pool_pos l2 = next_line(l1);
    pool_pos l3 = next_line(l2);
    pool_pos mark = next_line(l3);
    EXPECT_EQ(line_length(l1), 5);
    EXPECT_EQ(line_length(l2), 0);
    EXPECT_EQ(line_length(l3), 10);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(*mark, eof_mark);
    EXPECT_EQ(mark, a->file_end - 1);
    EXPECT_EQ(line_length(mark), 0);
    EXPECT_EQ(next_line(mark), nullptr);

    EXPECT_EQ(prev_line(mark), l3);
    EXPECT_EQ(prev_line(l3), l2);
    EXPECT_EQ(prev_line(l2), l1);
    EXPECT_EQ(prev_line(l1), nullptr);
    EXPECT_EQ(prev_line(b->text_start), nullptr);  // the mark of a stands before b

    EXPECT_EQ(count_to_eof(l2), 12);
    EXPECT_EQ(line_length(nullptr), 0);
    EXPECT_EQ(count_to_eof(nullptr), 0);
}

TEST_F(text_pool_test, long_lines_and_lines_at_every_alignment_are_measured_exactly) {
    // Word-at-a-time scans must find the stop byte wherever it falls.
    std::string text;
    // Each line adds n + 1 bytes, so successive starts fall on differing offsets: 0, 1, 3, 6, 10
    // and on.
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n < 40; ++n) lengths.push_back(n);
    lengths.push_back(5000);
    for (std::size_t n : lengths) text += std::string(n, static_cast<char>('a' + n % 26)) + "\n";
    text += "partial";  // no LF before the mark
    file_info* f = add_file(text);
    pool_pos p = f->text_start;
    std::vector<pool_pos> starts;
    for (std::size_t n : lengths) {
        ASSERT_NE(p, nullptr);
        starts.push_back(p);
        EXPECT_EQ(line_length(p), static_cast<pool_count>(n));
        p = next_line(p);
    }
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(line_length(p), 7);
    // Without an LF the mark closes this line itself, so there is no separate end line to step to.
    EXPECT_EQ(next_line(p), nullptr);
    for (std::size_t i = starts.size() - 1; i > 0; --i) EXPECT_EQ(prev_line(starts[i]), starts[i - 1]) << i;
    EXPECT_EQ(prev_line(p), starts.back());
    EXPECT_EQ(line_length_upto(starts.back(), 100), 100);
}

TEST_F(text_pool_test, many_lines_forward_stop_where_single_steps_do) {
    // Empty lines, runs of short and long lines, two files: a jump of n lines
    // from every start ends where n single steps end, or at the file's end.
    std::string text;
    for (int i = 0; i < 300; ++i) text += std::string(static_cast<std::size_t>(i * 7 % 90), 'x') + "\n";
    text += "partial";
    file_info* f = add_file(text);
    add_file("next file\n");
    std::vector<pool_pos> starts;
    // The walk ends at "partial", giving 301 starts: from start 0 a jump of 300 lands on it and
    // one of 301 gives null, not the next file.
    for (pool_pos p = f->text_start; p; p = next_line(p)) starts.push_back(p);
    for (std::size_t from = 0; from < starts.size(); from += 7)
        for (long n : {0L, 1L, 2L, 15L, 64L, 200L, 299L, 300L, 301L, 500L}) {
            std::size_t to = from + static_cast<std::size_t>(n);
            EXPECT_EQ(lines_forward(starts[from], n), to < starts.size() ? starts[to] : nullptr) << from << " + " << n;
        }
}

TEST_F(text_pool_test, blanks_are_spaces_only) {
    file_info* f = add_file("   x\n  \t\n    \n\n");
    pool_pos p = f->text_start;
    EXPECT_EQ(leading_blanks(p), 3);
    EXPECT_EQ(is_blank_line(p), 0);
    p = next_line(p);
    EXPECT_EQ(leading_blanks(p), 2);
    EXPECT_EQ(is_blank_line(p), 0);  // a tab is not a blank
    p = next_line(p);
    EXPECT_EQ(is_blank_line(p), 1);
    EXPECT_EQ(is_blank_line(next_line(p)), 1);
    EXPECT_EQ(is_blank_line(f->file_end - 1), 1);
}

TEST_F(text_pool_test, moves_match_a_plain_overlapping_copy) {
    const pool_count sizes[] = {0, 1, 61439, 61440, 61441, 2 * 61440, 2 * 61440 + 1};
    // A shift of 70000 clears a block of 61441 bytes, so source and target lie apart, but still
    // overlaps one of 122880; the signs cover both directions.
    const pool_count shifts[] = {1, -1, 100, -100, 70000, -70000};
    pool_pos base = state.pool_start + 80000;
    // Targets reach from 30000 up to 170000 + 122881 = 292881, inside the span, so comparing all
    // of it also shows writes outside the target.
    const std::size_t span = 400000;
    for (pool_count size : sizes) {
        for (pool_count shift : shifts) {
            // Without the i / 251 term the pattern would repeat every 256 bytes and hide some
            // copies from a wrong offset.
            for (std::size_t i = 0; i < span; ++i) base[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
            std::vector<char> expected(base, base + span);
            std::memmove(expected.data() + 100000 + shift, expected.data() + 100000, static_cast<std::size_t>(size));
            move_text(base + 100000 + shift, base + 100000, size);
            EXPECT_EQ(std::memcmp(expected.data(), base, span), 0) << "size " << size << " shift " << shift;
        }
    }
    // A move onto itself changes nothing.
    std::vector<char> before(base, base + span);
    move_text(base + 10, base + 10, 61441);
    EXPECT_EQ(std::memcmp(before.data(), base, span), 0);
}

TEST_F(text_pool_test, a_negative_move_warns_and_moves_nothing) {
    file_info* f = add_file("abcdef\n");
    pool_pos p = f->text_start;
    // The key script is empty, so a warning that waits for an answer throws script_used_up; its
    // text stays on the message row to be read.
    try {
        move_text(p + 1, p, -3);
        FAIL() << "the warning should wait for a key";
    } catch (const plat::script_used_up&) {}
    EXPECT_EQ(cells(state.message_row, 0, 51), "Warning: negative move - contact Orvel: press a key");
    EXPECT_EQ(file_text(f), "abcdef\n");
}

TEST_F(text_pool_test, a_move_past_the_pool_end_is_refused) {
    file_info* f = add_file("abcdef\n");
    keys_.keys("Enter");
    // Seven bytes from here would end three past pool_end. The Enter queued above answers the
    // warning, so the call returns.
    pool_pos near_end = state.pool_end - 4;
    move_text(near_end, f->text_start, 7);
    EXPECT_TRUE(keys_.script_done());  // a warning was shown and answered
    EXPECT_EQ(file_text(f), "abcdef\n");
}

// Lines grow and shrink through the line buffer; every position behind the
// change, in every file and window, must follow.
TEST_F(text_pool_test, positions_behind_a_changed_line_follow_it_in_all_files_and_windows) {
    file_info* a = add_file("a1\na2\na3\n", "a");
    file_info* b = add_file("b1\nb2\nb3\nb4\nb5\n", "b");
    file_info* c = add_file("c1\nc2\nc3\n", "c");
    window_info* on_a = add_window(a, 1, 5);
    go_to_line(on_a, 3, 3);
    window_info* above = add_window(b, 7, 11);    // b line 1
    window_info* edited = add_window(b, 13, 17);  // b line 2
    go_to_line(edited, 2, 14);
    window_info* same_line = add_window(b, 19, 20);  // b line 2 too
    go_to_line(same_line, 2, 19);
    window_info* below = add_window(b, 21, 22);  // b line 4
    go_to_line(below, 4, 21);
    window_info* at_eof = add_window(b, 21, 22);  // end-of-file line of b
    go_to_line(at_eof, 6, 21);
    window_info* on_c = add_window(c, 21, 22);
    go_to_line(on_c, 2, 21);
    (void)above;

    // The stored line goes from 3 bytes to 28, to 1 and back to 3, so the text behind it moves by
    // +25, -27 and +2.
    for (const char* replacement : {"b2 grown by many characters\n", "\n", "b2\n"}) {
        load_line_buffer(edited->line, edited->bottom_row);
        std::strcpy(state.line_buffer, replacement);
        // Overwrites the NUL that strcpy left, since the line in the buffer is closed by the mark.
        state.line_buffer[std::strlen(replacement)] = eof_mark;
        store_line_buffer(edited->line, edited, 0);
        EXPECT_TRUE(records_consistent()) << replacement;
        EXPECT_EQ(file_text(a), "a1\na2\na3\n");
        EXPECT_EQ(file_text(b), std::string("b1\n") + replacement + "b3\nb4\nb5\n");
        EXPECT_EQ(file_text(c), "c1\nc2\nc3\n");
        EXPECT_EQ(b->modified, 1);
        EXPECT_EQ(a->modified, 0);
    }
    EXPECT_EQ(std::string(below->line, 2), "b4");
    EXPECT_EQ(std::string(on_c->line, 2), "c2");
    EXPECT_EQ(*at_eof->line, eof_mark);
}

// Removes `count` lines at w's cursor line the way the line commands do.
void remove_lines(window_info* w, long count) {
    file_info* f = w->file;
    pool_pos from = w->line;
    pool_pos to = from;
    // The count must not run past the file's end: next_line would give null and the size below
    // would be meaningless.
    for (long i = 0; i < count; ++i) to = next_line(to);
    pool_count size = to - from;
    // The tail length is taken from text_end, so the move has to come before text_end shrinks;
    // otherwise the last size bytes would be left behind.
    move_text(from, to, state.text_end - to);
    state.text_end -= size;
    fix_file_positions(f, -size);
    fix_window_positions(w, -size);
    f->line_count -= count;
    // Gets the change in lines, not bytes, and runs once positions and line count already describe
    // the new text.
    reanchor_windows(w, -count);
}

// Puts one line in front of w's cursor line. The text must be a single line with its LF, since
// line_count goes up by exactly 1, and the pool must have room for it.
void insert_line(window_info* w, const std::string& text) {
    file_info* f = w->file;
    auto size = static_cast<pool_count>(text.size());
    move_text(w->line + size, w->line, state.text_end - w->line);
    std::memcpy(w->line, text.data(), text.size());
    state.text_end += size;
    fix_file_positions(f, size);
    fix_window_positions(w, size);
    f->line_count += 1;
    reanchor_windows(w, 1);
}

TEST_F(text_pool_test, windows_below_removed_lines_keep_their_line_number) {
    file_info* f = add_file("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    file_info* g = add_file("x\ny\n", "g");
    window_info* w = add_window(f, 1, 10);
    go_to_line(w, 3, 3);
    window_info* v = add_window(f, 12, 20);
    go_to_line(v, 7, 15);
    window_info* other = add_window(g, 21, 22);
    go_to_line(other, 2, 22);
    remove_lines(w, 1);
    EXPECT_EQ(v->line_number, 7);
    EXPECT_EQ(v->cursor_row, 15);
    EXPECT_EQ(std::string(v->line, 2), "8\n");
    EXPECT_EQ(f->redraw, 0);  // no clamp needed
    EXPECT_TRUE(records_consistent());

    insert_line(w, "new\n");
    EXPECT_EQ(v->line_number, 7);
    EXPECT_EQ(std::string(v->line, 2), "7\n");
    EXPECT_TRUE(records_consistent());
}

TEST_F(text_pool_test, a_window_past_the_new_end_shows_the_last_line_with_its_row_pulled_up) {
    file_info* f = add_file("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
    window_info* w = add_window(f, 1, 4);
    go_to_line(w, 2, 1);
    window_info* v = add_window(f, 14, 22);
    go_to_line(v, 9, 22);  // lines 1-9 fill rows 14-22
    remove_lines(w, 8);    // lines 2-9 go: "1", "10" remain
    EXPECT_EQ(f->line_count, 2);
    EXPECT_EQ(v->line_number, 2);
    EXPECT_EQ(std::string(v->line, 3), "10\n");
    EXPECT_EQ(v->cursor_row, 15);  // no empty rows above the first line
    EXPECT_EQ(f->redraw, 2);
    EXPECT_TRUE(records_consistent());
}

TEST_F(text_pool_test, a_window_clamped_on_a_file_without_lines_stays_on_line_one) {
    file_info* f = add_file("only\n");
    window_info* w = add_window(f, 1, 4);
    window_info* v = add_window(f, 6, 10);
    go_to_line(v, 2, 7);  // the end-of-file line
    remove_lines(w, 1);
    EXPECT_EQ(f->line_count, 0);
    EXPECT_EQ(v->line_number, 1);
    EXPECT_EQ(v->line, f->text_start);
    EXPECT_EQ(v->cursor_row, 6);
    EXPECT_TRUE(records_consistent());
}

// Reads this process's address space in kB from Linux's status file; -1 means the file or the line
// was not found. atol skips the blanks after the seven characters of the label.
long vm_size_kb() {
    std::FILE* in = std::fopen("/proc/self/status", "r");
    char line[256];
    long kb = -1;
    while (in && std::fgets(line, sizeof line, in))
        if (std::strncmp(line, "VmSize:", 7) == 0) kb = std::atol(line + 7);
    if (in) std::fclose(in);
    return kb;
}

// Limits this process's address space while it lives.
class address_space_limit {
public:
    explicit address_space_limit(rlim_t bytes) {
        getrlimit(RLIMIT_AS, &saved_);
        rlimit limit = saved_;
        // Lowers the soft limit alone. The hard limit stays as saved, so the destructor may raise
        // the soft one again without privileges.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~address_space_limit() { setrlimit(RLIMIT_AS, &saved_); }

private:
    rlimit saved_{};
};

class pool_size_test : public editor_test {
protected:
    void TearDown() override {
        // The variable would otherwise outlive the test and still be set for later ones in the
        // same process.
        unsetenv("JEX_POOL_MB");
        editor_test::TearDown();
    }
};

TEST_F(pool_size_test, the_pool_size_comes_from_jex_pool_mb) {
    setenv("JEX_POOL_MB", "3", 1);
    allocate_pool();
    EXPECT_EQ(state.pool_end - state.pool_start, pool_count{3} << 20);
    setenv("JEX_POOL_MB", "lots", 1);
    allocate_pool();
    EXPECT_EQ(state.pool_end - state.pool_start, static_cast<pool_count>(default_pool_mb << 20));
}

TEST_F(pool_size_test, less_is_taken_when_the_system_grants_less_and_nothing_is_fatal) {
    release_pool();
    long used = vm_size_kb();
    ASSERT_GT(used, 0);
    setenv("JEX_POOL_MB", "2048", 1);
    {
        address_space_limit limit(static_cast<rlim_t>(used) * 1024 + (rlim_t{300} << 20));
        allocate_pool();
    }
    EXPECT_EQ(state.pool_end - state.pool_start, pool_count{256} << 20);
    release_pool();
    used = vm_size_kb();
    {
        address_space_limit limit(static_cast<rlim_t>(used) * 1024 + (rlim_t{512} << 10));
        EXPECT_EQ(allocate_pool(), -1) << "without a pool start-up ends the program (start_up_test)";
    }
    EXPECT_EQ(state.pool_start, nullptr);
}

TEST(text_pool_memory, the_pool_costs_memory_only_for_what_is_stored) {
    reset_editor_state();
    // A reservation of several gigabytes is taken at once; only touched pages count.
    ASSERT_EQ(allocate_pool_bytes(std::size_t{4} << 30), 0);
    start_pool_text();
    EXPECT_EQ(pool_free_bytes(), (pool_count{4} << 30) - 1);
    state.pool_end[-1] = 'x';
    std::memcpy(state.pool_start, "kept\n\x1A", 6);
    state.text_end = state.pool_start + 6;
    // Must keep everything below text_end; the 'x' at the far end lies in free space and is not
    // checked again.
    release_free_space();
    EXPECT_EQ(std::string(state.pool_start, 6), "kept\n\x1A");
    release_pool();
    EXPECT_EQ(state.pool_start, nullptr);
    reset_editor_state();
}

}  // namespace
}  // namespace jex_test
