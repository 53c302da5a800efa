// The records through which the editor reaches its text: one file_info per
// loaded file, one window_info per window, both kept in doubly linked lists
// whose heads live in editor_state. Records are created value-initialised with
// `new` and released with `delete` (release_records does it for all of them).
#pragma once
#include <cstddef>
#include <string>

#include "editor/mode_flags.h"

namespace jex {

// A position in the text pool: the address of one byte of it. Positions are
// compared and subtracted as plain addresses; nullptr is "no position".
using pool_pos = char*;
// A signed byte count or difference of two positions.
using pool_count = std::ptrdiff_t;

// Byte values with a fixed meaning in the pool.
constexpr char line_end = '\n';
constexpr char eof_mark = 0x1A;

struct marker {
    long line_number = 0;
    int text_col = 0;
    int screen_col = 0;
    int first_col = 0;
    bool is_set = false;
};

struct window_info;

// What stood on disk under a file's name: enough to tell whether another
// program has written or replaced it since.
struct disk_stamp {
    bool present = false;  // false: no file stood there
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified_seconds = 0;
    long modified_nanoseconds = 0;
};

// Block kinds of file_info::block_kind and range kinds of write_text.
enum block_kind : int { no_block = 0, box_block = 1, line_block = 2, stream_block = 3 };

// Values of file_info::redraw: bit 1 the current window, bit 2 the others.
enum redraw_request : int {
    redraw_none = 0,
    redraw_current = 1,
    redraw_others = 2,
    redraw_all = 3,
};

constexpr redraw_request operator|(redraw_request a, redraw_request b) {
    return static_cast<redraw_request>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr redraw_request& operator|=(redraw_request& a, redraw_request b) { return a = a | b; }

struct file_info {
    pool_pos text_start = nullptr;  // first byte of the first line
    pool_pos file_end = nullptr;    // byte after the file's 0x1A mark
    marker markers[10];
    long line_count = 0;  // LF-terminated lines; the end-of-file line not counted
    int modified = 0;
    redraw_request redraw = redraw_none;
    std::string name;  // as typed or expanded, at full length
    jex::block_kind block_kind = no_block;
    pool_pos block_begin_pos = nullptr;
    pool_pos block_end_pos = nullptr;
    int block_begin_col = 0;
    long block_begin_line = 0;
    int block_end_col = 0;
    long block_end_line = 0;
    int file_number = 0;
    int window_count = 0;
    int next_window_letter = 'a';
    int attributes = 0;  // DOS attribute word read when the file was opened
    // How the file's lines ended when it was read (LF when every one was a
    // lone LF; CR LF otherwise, and for a new file): line_ending while the
    // file is current.
    line_ending_mode line_ending = line_ending_crlf;
    disk_stamp read_from;         // the file on disk when it was read or last saved
    bool text_after_eof = false;  // the file held text after a 0x1A that was not loaded
    file_info* next = nullptr;
    file_info* prev = nullptr;
};

struct window_info {
    file_info* file = nullptr;
    pool_pos line = nullptr;  // start of the cursor line (the 0x1A mark on the end-of-file line)
    int screen_col = 0;
    int text_col = 0;
    int first_col = 0;  // text column shown at screen column 0
    int cursor_row = 0;
    long line_number = 0;  // 1-based
    int top_row = 0;       // first text row; the header is on top_row - 1
    int bottom_row = 0;    // last text row; this window's messages go here
    int page_lines = 0;
    bool visible = false;
    int letter = 0;
    window_info* next = nullptr;
    window_info* prev = nullptr;
};

// A command routine: takes the current window, returns nothing.
using command_routine = void (*)(window_info*);

}  // namespace jex
