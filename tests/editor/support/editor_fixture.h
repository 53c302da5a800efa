// A fresh editor for each test: state and modes at their initial values, the
// screen set up on a headless backend, and a small text pool. Files and
// windows are made here directly (text copied into the pool, records linked)
// so that the core can be tested without the file and window commands.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "platform/terminal/headless_backend.h"

namespace jex_test {

class editor_test : public ::testing::Test {
protected:
    explicit editor_test(std::size_t pool_bytes = 1 << 20) : pool_bytes_(pool_bytes) {}
    void SetUp() override;
    void TearDown() override;

    // The script of keys the code under test will read.
    plat::headless_backend keys_{true};

private:
    std::size_t pool_bytes_;
};

// Appends a file holding `text` (lines ended by LF) and its 0x1A mark at
// text_end, links it after current_file and makes it current.
jex::file_info* add_file(std::string_view text, std::string_view name = "test.txt");
// Opens a visible window on f with text rows top_row..bottom_row, the cursor
// on the first line; links it after current_window and makes it current.
jex::window_info* add_window(jex::file_info* f, int top_row, int bottom_row);
// Puts w's cursor on line n (1-based; line_count + 1 is the end-of-file
// line), at `row`.
void go_to_line(jex::window_info* w, long n, int row);
// The file's text from text_start up to (not including) its 0x1A mark.
std::string file_text(const jex::file_info* f);
// The start of line n of f.
jex::pool_pos line_start(const jex::file_info* f, long n);
// Whether every file and window position and count agrees with the pool.
::testing::AssertionResult records_consistent();

// Writes text at column 0 of row in attribute 0x07.
void write_row(int row, std::string_view text);
// text padded with blanks (or cut) to a whole row.
std::string padded_row(std::string_view text);
// The characters and attribute of screen cells.
std::string cells(int row, int col, int count);
std::uint8_t attr_at(int row, int col);

// A BIOS keystroke.
plat::keystroke bios(std::uint16_t code, std::uint8_t shift = plat::shift_num_lock);

}  // namespace jex_test
