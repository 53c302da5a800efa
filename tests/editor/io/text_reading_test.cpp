// Loading text files into the pool.
#include "editor/io/text_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "editor/editor_state.h"
#include "editor/io/text_conversion.h"
#include "editor/support/editor_fixture.h"
#include "editor/text/text_pool.h"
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
    int load(const std::string& bytes, std::string& text, read_facts* facts = nullptr) {
        std::string path = dir_.file("in.txt");
        write_file(path, bytes);
        pool_pos start = state.text_end;
        int result = load_at_text_end(path.c_str(), facts);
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
        long crlf_ends, lf_ends;  // the file's own line ends
        long long after_eof;      // text after a 0x1A at this byte (warned), or -1
    } cases[] = {
        {"CR LF", "one\r\ntwo\r\n", "one\ntwo\n", 2, 0, -1},
        {"LF", "one\ntwo\n", "one\ntwo\n", 0, 2, -1},
        {"mixed, lone CR kept", "a\rb\r\nc\n\r", "a\rb\nc\n\r\n", 1, 1, -1},
        {"no final line end", "one\ntwo", "one\ntwo\n", 0, 1, -1},
        {"0x1A in the middle", "one\ntw\x1Ao\nthree\n", "one\ntw\n", 0, 1, 6},
        {"text after a 0x1A", "abc\nmid\x1A" "after\nmore\n", "abc\nmid\n", 0, 1, 7},
        {"0x1A right after CR", "one\r\x1A\n", "one\r\n", 0, 0, 4},
        {"a final 0x1A", "one\r\n\x1A", "one\n", 1, 0, -1},
        {"0x1A padding", "one\n\x1A\x1A\x1A", "one\n", 0, 1, -1},
        {"0x1A padding, then text", "one\n\x1A\x1A\x1Ax", "one\n", 0, 1, 4},
        {"empty file", "", "", 0, 0, -1},
        {"only 0x1A", "\x1A", "", 0, 0, -1},
        {"tabs and high bytes stay", "\tx\xFF\x01\n", "\tx\xFF\x01\n", 0, 1, -1},
    };
    for (const case_t& c : cases) {
        std::string text;
        read_facts facts;
        if (c.after_eof >= 0) keys_.keys("Enter");  // for the warning
        EXPECT_EQ(load(c.bytes, text, &facts), 0) << c.name;
        EXPECT_TRUE(keys_.script_done()) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(facts.crlf_line_ends, c.crlf_ends) << c.name;
        EXPECT_EQ(facts.lf_line_ends, c.lf_ends) << c.name;
        EXPECT_EQ(facts.text_after_eof_at, c.after_eof) << c.name;
        EXPECT_TRUE(facts.stamp.present) << c.name;
    }
}

TEST_F(file_loading_test, text_after_the_end_of_file_mark_is_named_with_its_byte) {
    std::string text;
    EXPECT_THROW(load("abc\nmid\x1A" "after\n", text), plat::script_used_up);
    EXPECT_EQ(cells(state.message_row, 0, 80),
              padded_row("Warning: text after the end-of-file mark (0x1A) at byte 7 is not loaded: press a key"));
    // Text that only a later read brings.
    read_facts facts;
    keys_.keys("Enter");
    EXPECT_EQ(load("a\n\x1A" + std::string(std::size_t{600} << 10, '\x1A') + "z", text, &facts), 0);
    EXPECT_EQ(facts.text_after_eof_at, 2);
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

// What text mode makes of the bytes: CR LF becomes LF, the first 0x1A ends
// the data; the loader then adds an LF to a text that lacks one.
std::string text_mode(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != '\x1A'; ++i)
        if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
    return text;
}

long line_ends_in(const std::string& text) { return static_cast<long>(std::count(text.begin(), text.end(), '\n')); }

// Text of a few hundred kilobytes (more than one read) of short lines, with
// CR LF, LF, lone CRs and CR CR LF, from a fixed seed.
std::string mixed_text(std::size_t bytes, unsigned seed) {
    std::string s;
    s.reserve(bytes + 128);
    static const char* const ends[] = {"\r\n", "\r\n", "\r\n", "\n", "\r", "\r\r\n", "\r\n\r"};
    while (s.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        s.append((seed >> 16) % 150, static_cast<char>('a' + (seed >> 8) % 26));
        s += ends[(seed >> 20) % 7];
    }
    return s;
}

// Every code the processor has for whole blocks must read alike.
const struct {
    read_code code;
    const char* name;
} read_codes[] = {{read_code::compress, "compress"},
                  {read_code::masks_avx512, "AVX-512 masks"},
                  {read_code::masks_avx2, "AVX2 masks"},
                  {read_code::masks_sse2, "SSE2 masks"},
                  {read_code::masks_plain, "plain masks"}};

class large_file_loading_test : public file_loading_test {
protected:
    void SetUp() override {
        file_loading_test::SetUp();
        ASSERT_EQ(allocate_pool_bytes(std::size_t{40} << 20), 0);
        start_pool_text();
    }
    void TearDown() override {
        use_read_code(read_code::widest);
        file_loading_test::TearDown();
    }
    // Loads the bytes and checks text, line count and result against text mode.
    void expect_loaded_as_text_mode(const std::string& bytes, const std::string& what) {
        std::string path = dir_.file("in.txt");
        write_file(path, bytes);
        pool_pos start = state.text_end;
        // The reference: line ends before the first 0x1A, and whether other
        // bytes follow it.
        const std::size_t eof = std::min(bytes.find('\x1A'), bytes.size());
        long crlf = 0, lf = 0;
        for (std::size_t i = 0; i < eof; ++i)
            if (bytes[i] == '\n') ++(i > 0 && bytes[i - 1] == '\r' ? crlf : lf);
        const bool after = eof < bytes.size() && bytes.find_first_not_of('\x1A', eof) != std::string::npos;
        if (after) keys_.keys("Enter");
        read_facts facts;
        ASSERT_EQ(load_at_text_end(path.c_str(), &facts), 0) << what;
        std::string expected = text_mode(bytes);
        if (!expected.empty() && expected.back() != '\n') expected += '\n';
        std::string text(start, state.load_end);
        EXPECT_EQ(text.size(), expected.size()) << what;
        EXPECT_TRUE(text == expected) << what;
        EXPECT_EQ(facts.line_ends, line_ends_in(expected)) << what;
        EXPECT_EQ(facts.crlf_line_ends, crlf) << what;
        EXPECT_EQ(facts.lf_line_ends, lf) << what;
        EXPECT_EQ(facts.text_after_eof_at, after ? static_cast<long long>(eof) : -1) << what;
        state.text_end = state.load_end = state.pool_start;
    }
};

TEST_F(large_file_loading_test, every_piece_and_block_boundary_reads_as_text_mode) {
    const std::string base = mixed_text(std::size_t{700} << 10, 7);
    for (const auto& code : read_codes) {
        if (!use_read_code(code.code)) continue;
        SCOPED_TRACE(code.name);
        // CR LF split across two reads (every 256 KB) and across 64-byte blocks.
        for (std::size_t shift : {0u, 1u, 2u, 63u, 64u, 65u}) {
            std::string crlf_at_pieces;
            while (crlf_at_pieces.size() < (std::size_t{600} << 10)) crlf_at_pieces += std::string(126, 'x') + "\r\n";
            expect_loaded_as_text_mode(std::string(shift, 'y') + crlf_at_pieces,
                                       "CR LF lines, shifted " + std::to_string(shift));
            expect_loaded_as_text_mode(base.substr(shift), "mixed, from " + std::to_string(shift));
        }
        // A 0x1A in the middle: at a block's first and last byte, right after a
        // CR, in the second read, past the last full block.
        for (std::size_t at : {std::size_t{64}, std::size_t{127}, std::size_t{300000}, base.size() - 3}) {
            std::string bytes = base;
            bytes[at] = '\x1A';
            expect_loaded_as_text_mode(bytes, "0x1A at " + std::to_string(at));
            bytes[at - 1] = '\r';
            expect_loaded_as_text_mode(bytes, "CR 0x1A at " + std::to_string(at));
        }
        // The last line without a line end, or ended by a lone CR.
        expect_loaded_as_text_mode(base + "tail", "no final LF");
        expect_loaded_as_text_mode(base + "tail\r", "final lone CR");
        expect_loaded_as_text_mode(std::string(262144 - 1, 'z') + "\r\n", "CR the last byte of the first read");
    }
}

TEST_F(large_file_loading_test, a_file_of_many_megabytes_loads_whole_with_its_pages_faulted_in_ahead) {
    // Large enough that helper threads fault in the pool's pages ahead of the reads.
    std::string bytes = mixed_text(std::size_t{20} << 20, 11);
    expect_loaded_as_text_mode(bytes, "20 MB");
}

TEST_F(large_file_loading_test, a_cut_keeps_exactly_the_text_up_to_the_limit) {
    const std::string base = mixed_text(std::size_t{600} << 10, 3);
    const std::string whole = text_mode(base);
    // Pools that end in the middle of the text: at a CR LF pair, after it,
    // in the middle of a block, in the second read.
    std::size_t crlf = whole.find('\n', 300000);
    for (const auto& code : read_codes) {
        if (!use_read_code(code.code)) continue;
        SCOPED_TRACE(code.name);
        for (std::size_t room :
             {std::size_t{1}, std::size_t{64}, std::size_t{200001}, crlf, crlf + 1, whole.size() - 1, whole.size()}) {
            ASSERT_EQ(allocate_pool_bytes(1 + room + load_reserve), 0);  // the sentinel, the text, the reserve
            start_pool_text();
            std::string path = dir_.file("cut.txt");
            write_file(path, base);
            keys_.key(bios(0x1C0D));
            read_facts facts;
            EXPECT_EQ(load_at_text_end(path.c_str(), &facts), 1) << room;
            std::string expected = whole.substr(0, room);
            if (expected.back() != '\n') expected += '\n';
            std::string text(state.pool_start, state.load_end);
            EXPECT_TRUE(text == expected) << room;
            EXPECT_EQ(facts.line_ends, line_ends_in(expected)) << room;
        }
    }
}

TEST_F(file_loading_test, two_files_follow_each_other) {
    std::string first, second;
    ASSERT_EQ(load("a\r\n", first), 0);
    *state.load_end = eof_mark;
    state.text_end = state.load_end + 1;
    ASSERT_EQ(load("b\n", second), 0);
    EXPECT_EQ(std::string(state.pool_start, state.load_end),
              "a\n\x1A"
              "b\n");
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
