#include "editor/keys/key_map.h"

#include <array>

namespace jex {

namespace {

struct key_binding {
    int code;
    int command;
};

// Every key bound to a command, in command order; all other keys have none.
constexpr key_binding key_bindings[] = {
    {0x123, 1}, {0x13B, 1}, {0x1C2, 1},     // show_help: Alt-H, F1, Ctrl-J
    {0x106, 2}, {0x1A9, 2}, {0x1C5, 2},     // new_line: Enter, LF, Ctrl-M
    {0x107, 3},                             // next_line_indent: Shift-Enter
    {0x108, 4},                             // next_line_start: Ctrl-Enter
    {0x150, 5}, {0x1D0, 5},                 // cursor_down: Down, Ctrl-X
    {0x148, 6}, {0x1BD, 6},                 // cursor_up: Up, Ctrl-E
    {0x14D, 7}, {0x1BC, 7},                 // cursor_right: Right, Ctrl-D
    {0x14B, 8}, {0x1CB, 8},                 // cursor_left: Left, Ctrl-S
    {0x1AB, 9},                             // view_right: Shift-Ctrl-Right
    {0x1AA, 10},                            // view_left: Shift-Ctrl-Left
    {0x174, 11}, {0x1BE, 11},               // word_right: Ctrl-Right, Ctrl-F
    {0x173, 12}, {0x1B9, 12},               // word_left: Ctrl-Left, Ctrl-A
    {0x151, 13}, {0x1BB, 13},               // page_down: PgDn, Ctrl-C
    {0x149, 14}, {0x1CA, 14},               // page_up: PgUp, Ctrl-R
    {0x176, 15},                            // end_of_file: Ctrl-PgDn
    {0x184, 16},                            // top_of_file: Ctrl-PgUp
    {0x175, 17},                            // bottom_of_window: Ctrl-End
    {0x177, 18},                            // top_of_window: Ctrl-Home
    {0x14F, 19},                            // end_of_line: End
    {0x147, 20},                            // home: Home
    {0x14C, 22},                            // center_cursor: keypad 5
    {0x18F, 23},                            // center_window: Ctrl-keypad 5
    {0x19D, 24},                            // pan_right: Alt-Right
    {0x19B, 25},                            // pan_left: Alt-Left
    {0x191, 26}, {0x1A8, 26}, {0x1D2, 26},  // scroll_up: Ctrl-Down, grey +, Ctrl-Z
    {0x18D, 27}, {0x1A7, 27}, {0x1CF, 27},  // scroll_down: Ctrl-Up, grey -, Ctrl-W
    {0x18E, 28}, {0x198, 28},               // fixed_row_up: Ctrl-keypad -, Alt-Up
    {0x190, 29}, {0x1A0, 29},               // fixed_row_down: Ctrl-keypad +, Alt-Down
    {0x152, 30}, {0x1CE, 30},               // toggle_insert: Ins, Ctrl-V
    {0x117, 31},                            // toggle_indent: Alt-I
    {0x12F, 32},                            // toggle_word_wrap: Alt-V
    {0x160, 33},                            // toggle_crlf: Ctrl-F3
    {0x161, 34},                            // toggle_trim: Ctrl-F4
    {0x12C, 35},                            // toggle_eof_mark: Alt-Z
    {0x15F, 36},                            // toggle_eol: Ctrl-F2
    {0x15E, 37},                            // toggle_sync: Ctrl-F1
    {0x114, 38},                            // set_tabs: Alt-T
    {0x163, 39},                            // set_left_margin: Ctrl-F6
    {0x164, 40},                            // set_right_margin: Ctrl-F7
    {0x165, 41},                            // set_paragraph_margin: Ctrl-F8
    {0x16E, 42}, {0x1BA, 42},               // format_paragraph: Alt-F7, Ctrl-B
    {0x131, 43},                            // format_text: Alt-N
    {0x16F, 44},                            // left_justify: Alt-F8
    {0x170, 45},                            // right_justify: Alt-F9
    {0x171, 46},                            // center_justify: Alt-F10
    {0x10C, 47}, {0x1C1, 47},               // tab: Tab, Ctrl-I
    {0x10F, 48},                            // back_tab: Shift-Tab
    {0x1D5, 49},                            // paren_balance: Ctrl-]
    {0x109, 50}, {0x10A, 50}, {0x1C0, 50},  // backspace: Backspace, Shift-Backspace, Ctrl-H
    {0x153, 51}, {0x1BF, 51},               // delete_char: Del, Ctrl-G
    {0x193, 52},                            // delete_char_join: Ctrl-Del
    {0x120, 53}, {0x1D1, 53},               // delete_line: Alt-D, Ctrl-Y
    {0x182, 54},                            // delete_to_eol: Alt--
    {0x1CC, 55},                            // delete_word: Ctrl-T
    {0x11E, 56}, {0x1C6, 56},               // add_line: Alt-A, Ctrl-N
    {0x11F, 57},                            // split_line: Alt-S
    {0x124, 58},                            // join_line: Alt-J
    {0x183, 59},                            // dup_line: Alt-=
    {0x102, 60}, {0x1D3, 60},               // undo_line: Esc, Ctrl-[
    {0x115, 62}, {0x1CD, 62},               // undelete_lines: Alt-Y, Ctrl-U
    {0x162, 63},                            // toggle_search_case: Ctrl-F5
    {0x158, 64},                            // find_forward: Shift-F5
    {0x159, 65},                            // find_backward: Shift-F6
    {0x13F, 66},                            // repeat_find_forward: F5
    {0x16C, 67},                            // repeat_find_forward: Alt-F5
    {0x140, 68},                            // repeat_find_backward: F6
    {0x16D, 69},                            // repeat_find_backward: Alt-F6
    {0x15A, 70},                            // replace_forward: Shift-F7
    {0x15B, 71},                            // replace_backward: Shift-F8
    {0x130, 72},                            // mark_box_block: Alt-B
    {0x126, 73},                            // mark_line_block: Alt-L
    {0x12D, 74},                            // mark_stream_block: Alt-X
    {0x116, 75},                            // unmark_block: Alt-U
    {0x121, 76},                            // fill_block: Alt-F
    {0x12E, 77},                            // copy_block: Alt-C
    {0x125, 78},                            // kopy_block: Alt-K
    {0x132, 79},                            // move_block: Alt-M
    {0x118, 80},                            // overlay_block: Alt-O
    {0x122, 81},                            // delete_block: Alt-G
    {0x111, 82},                            // write_block: Alt-W
    {0x119, 83},                            // print_file_or_block: Alt-P
    {0x112, 84},                            // expand_block_tabs: Alt-E
    {0x133, 85},                            // block_upper_case: Alt-,
    {0x134, 86},                            // block_lower_case: Alt-.
    {0x135, 87},                            // block_strip_high_bit: Alt-/
    {0x157, 88},                            // edit_file: Shift-F4
    {0x13E, 89},                            // file_and_close: F4
    {0x13C, 90},                            // save_file: F2
    {0x155, 91},                            // save_file_as: Shift-F2
    {0x169, 92},                            // set_file_attributes: Alt-F2
    {0x16B, 93},                            // edit_next_file: Alt-F4
    {0x1D4, 94},                            // redraw_screen: Ctrl-\ (backslash)
    {0x15C, 95},                            // resize_window: Shift-F9
    {0x143, 96},                            // split_window: F9
    {0x144, 97},                            // next_window: F10
    {0x15D, 98},                            // previous_window: Shift-F10
    {0x166, 99},                            // zoom_window: Ctrl-F9
    {0x167, 100},                           // next_hidden_window: Ctrl-F10
    {0x178, 101}, {0x179, 102}, {0x17A, 103}, {0x17B, 104}, {0x17C, 105},  // set_marker: Alt-1 ... Alt-5
    {0x17D, 106}, {0x17E, 107}, {0x17F, 108}, {0x180, 109}, {0x181, 110},  // Alt-6 ... Alt-0
    {0x1AE, 111}, {0x1AF, 112}, {0x1B0, 113}, {0x1B1, 114}, {0x1B2, 115},  // goto_marker: Shift-Alt-1 ... 5
    {0x1B3, 116}, {0x1B4, 117}, {0x1B5, 118}, {0x1B6, 119}, {0x1B7, 120},  // Shift-Alt-6 ... 0
    {0x110, 121}, {0x13D, 121},             // quit_file: Alt-Q, F3
};

constexpr std::array<std::uint8_t, key_map_size> build_key_map() {
    std::array<std::uint8_t, key_map_size> map{};
    for (const key_binding& b : key_bindings) map[b.code - 0x100] = static_cast<std::uint8_t>(b.command);
    return map;
}

}  // namespace

constexpr std::array<std::uint8_t, key_map_size> key_map = build_key_map();

}  // namespace jex
