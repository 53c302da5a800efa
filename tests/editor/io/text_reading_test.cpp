// Loading text files into the pool.
#include <gtest/gtest.h>

#include <string>

#include "editor/editor_state.h"
#include "editor/io/text_reading.h"
#include "editor/text/text_pool.h"
#include "editor/support/editor_fixture.h"
#include "platform/terminal/program_exit.h"
#include "support/temp_dir.h"

namespace jex_test {
namespace {

using namespace jex;
using testing_support::temp_dir;
using testing_support::write_file;

class file_loading_test : public editor_test {
protected:
    // Loads the bytes as a file; returns the result and the text loaded.
    int load(const std::string& bytes, std::string& text) {
        std::string path = dir_.file("in.txt");
        write_file(path, bytes);
        pool_pos start = state.text_end;
        int result = load_at_text_end(path.c_str());
        text.assign(start, state.load_end);
        return result;
    }
    temp_dir dir_;
};

TEST_F(file_loading_test, line_ends_and_the_end_of_file_byte_are_read_as_text_mode_reads_them) {
    struct case_t {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"CR LF", "one\r\ntwo\r\n", "one\ntwo\n"},
        {"LF", "one\ntwo\n", "one\ntwo\n"},
        {"mixed, lone CR kept", "a\rb\r\nc\n\r", "a\rb\nc\n\r\n"},
        {"no final line end", "one\ntwo", "one\ntwo\n"},
        {"0x1A in the middle", "one\ntw\x1Ao\nthree\n", "one\ntw\n"},
        {"0x1A right after CR", "one\r\x1A\n", "one\r\n"},
        {"empty file", "", ""},
        {"only 0x1A", "\x1A", ""},
        {"tabs and high bytes stay", "\tx\xFF\x01\n", "\tx\xFF\x01\n"},
    };
    for (const case_t& c : cases) {
        std::string text;
        EXPECT_EQ(load(c.bytes, text), 0) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(file_loading_test, crlf_split_across_large_reads_is_still_one_line_end) {
    // The loader reads a megabyte at a time straight into the pool.
    ASSERT_EQ(allocate_pool_bytes(std::size_t{8} << 20), 0);
    start_pool_text();
    std::string bytes;
    const std::size_t line = 64;
    while (bytes.size() < (std::size_t{3} << 20)) bytes += std::string(line - 2, 'x') + "\r\n";
    // Shifted by one byte, every read of a power-of-two size ends in a CR.
    bytes = "y" + bytes;
    std::string text;
    EXPECT_EQ(load(bytes, text), 0);
    std::string expected;
    expected.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) expected += bytes[i];
    EXPECT_EQ(text.size(), expected.size());
    EXPECT_TRUE(text == expected);
}

TEST_F(file_loading_test, two_files_follow_each_other) {
    std::string first, second;
    ASSERT_EQ(load("a\r\n", first), 0);
    *state.load_end = eof_mark;
    state.text_end = state.load_end + 1;
    ASSERT_EQ(load("b\n", second), 0);
    EXPECT_EQ(std::string(state.pool_start, state.load_end), "a\n\x1A" "b\n");
}

class small_pool_loading_test : public file_loading_test {
protected:
    void SetUp() override {
        file_loading_test::SetUp();
        ASSERT_EQ(allocate_pool_bytes(8192), 0);
        start_pool_text();
    }
};

TEST_F(small_pool_loading_test, a_file_reaching_the_reserve_is_cut_there_with_a_warning) {
    std::string bytes;
    for (int i = 0; bytes.size() < 20000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    std::string path = dir_.file("big.txt");
    write_file(path, bytes);
    keys_.keys("Enter");
    pool_pos start = state.text_end;
    EXPECT_EQ(load_at_text_end(path.c_str()), 1);
    EXPECT_TRUE(keys_.script_done());
    // Everything up to the limit, then the added LF.
    pool_pos limit = state.pool_end - load_reserve;
    EXPECT_EQ(state.load_end, limit + 1);
    EXPECT_EQ(state.load_end[-1], '\n');
    std::string text(start, limit);
    std::string expected;
    for (std::size_t i = 0; i < bytes.size() && expected.size() < text.size(); ++i)
        if (bytes[i] != '\r') expected += bytes[i];
    EXPECT_EQ(text, expected);
}

TEST_F(small_pool_loading_test, the_too_big_warning_names_the_file) {
    std::string path = dir_.file("big.txt");
    write_file(path, std::string(10000, 'z'));
    EXPECT_THROW(load_at_text_end(path.c_str()), plat::script_used_up);
    std::string expected = "Warning: file '" + path + "'too big: press a key";
    EXPECT_EQ(cells(state.message_row, 0, static_cast<int>(expected.size())), expected.substr(0, 80));
}

TEST_F(small_pool_loading_test, with_no_room_for_the_end_of_file_mark_nothing_is_loaded) {
    std::string path = dir_.file("small.txt");
    write_file(path, "abc\n");
    state.text_end = state.pool_end - 1;
    keys_.keys("Enter");
    EXPECT_EQ(load_at_text_end(path.c_str()), -1);
    EXPECT_EQ(state.load_end, state.text_end);
}

TEST_F(file_loading_test, a_missing_file_is_reported_and_the_row_comes_back) {
    state.message_row = 23;
    write_row(23, "under the message");
    std::string path = dir_.file("missing.txt");
    keys_.keys("Space");
    pool_pos before = state.text_end;
    EXPECT_EQ(load_at_text_end(path.c_str()), -1);
    EXPECT_EQ(state.load_end, before);
    EXPECT_EQ(cells(23, 0, 17), "under the message");

    EXPECT_THROW(load_at_text_end(path.c_str()), plat::script_used_up);
    std::string shown = "File '" + path + "'not found or error loading file";
    EXPECT_EQ(cells(23, 0, 80), (shown + std::string(80, ' ')).substr(0, 80));
    EXPECT_EQ(attr_at(23, 0), state.prompt_colour);
}

}  // namespace
}  // namespace jex_test
