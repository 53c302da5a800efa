// The command numbers: every command the key map can give and the command
// table runs, by name. Several numbers share one routine, which tells them
// apart by the number (the second repeat-find keys, the ten markers).
#pragma once

namespace jex::cmd {

enum number : int {
    // Typing, help and line ends
    type_char = 0,
    show_help = 1,
    new_line = 2,
    // Cursor and scroll movement
    next_line_indent = 3,
    next_line_start = 4,
    cursor_down = 5,
    cursor_up = 6,
    cursor_right = 7,
    cursor_left = 8,
    view_right = 9,
    view_left = 10,
    word_right = 11,
    word_left = 12,
    page_down = 13,
    page_up = 14,
    end_of_file = 15,
    top_of_file = 16,
    bottom_of_window = 17,
    top_of_window = 18,
    end_of_line = 19,
    home = 20,
    // Goto line
    goto_line = 21,
    // Cursor and scroll movement
    center_cursor = 22,
    center_window = 23,
    pan_right = 24,
    pan_left = 25,
    scroll_up = 26,
    scroll_down = 27,
    fixed_row_up = 28,
    fixed_row_down = 29,
    // Toggles and settings
    toggle_insert = 30,
    toggle_indent = 31,
    toggle_word_wrap = 32,
    toggle_crlf = 33,
    toggle_trim = 34,
    toggle_eof_mark = 35,
    toggle_eol = 36,
    toggle_sync = 37,
    set_tabs = 38,
    set_left_margin = 39,
    set_right_margin = 40,
    set_paragraph_margin = 41,
    // Formatting
    format_paragraph = 42,
    format_text = 43,
    left_justify = 44,
    right_justify = 45,
    center_justify = 46,
    // Tabs and bracket matching
    tab = 47,
    back_tab = 48,
    paren_balance = 49,
    // Line editing
    backspace = 50,
    delete_char = 51,
    delete_char_join = 52,
    delete_line = 53,
    delete_to_eol = 54,
    delete_word = 55,
    add_line = 56,
    split_line = 57,
    join_line = 58,
    dup_line = 59,
    undo_line = 60,
    undo_line_unbound = 61,
    undelete_lines = 62,
    // Find and replace
    toggle_search_case = 63,
    find_forward = 64,
    find_backward = 65,
    repeat_find_forward = 66,
    repeat_find_forward_alt_f5 = 67,
    repeat_find_backward = 68,
    repeat_find_backward_alt_f6 = 69,
    replace_forward = 70,
    replace_backward = 71,
    // Block marking
    mark_box_block = 72,
    mark_line_block = 73,
    mark_stream_block = 74,
    unmark_block = 75,
    // Block operations
    fill_block = 76,
    copy_block = 77,
    kopy_block = 78,
    move_block = 79,
    overlay_block = 80,
    delete_block = 81,
    // Block write and printing
    write_block = 82,
    print_file_or_block = 83,
    // Block transforms
    expand_block_tabs = 84,
    block_upper_case = 85,
    block_lower_case = 86,
    block_strip_high_bit = 87,
    // Files
    edit_file = 88,
    file_and_close = 89,
    save_file = 90,
    save_file_as = 91,
    set_file_attributes = 92,
    edit_next_file = 93,
    // Screen and windows
    redraw_screen = 94,
    resize_window = 95,
    split_window = 96,
    next_window = 97,
    previous_window = 98,
    zoom_window = 99,
    next_hidden_window = 100,
    // Markers
    set_marker_1 = 101,
    set_marker_2 = 102,
    set_marker_3 = 103,
    set_marker_4 = 104,
    set_marker_5 = 105,
    set_marker_6 = 106,
    set_marker_7 = 107,
    set_marker_8 = 108,
    set_marker_9 = 109,
    set_marker_10 = 110,
    goto_marker_1 = 111,
    goto_marker_2 = 112,
    goto_marker_3 = 113,
    goto_marker_4 = 114,
    goto_marker_5 = 115,
    goto_marker_6 = 116,
    goto_marker_7 = 117,
    goto_marker_8 = 118,
    goto_marker_9 = 119,
    goto_marker_10 = 120,
    // Files
    quit_file = 121,
    // Undo and redo of whole changes (beyond the line and undelete commands)
    undo_change = 122,
    redo_change = 123,
    // Not a command: one past the last, so that commands 0 to count - 1 have
    // a routine in the command table.
    count
};

// Set in `command` by word wrap and the block operations while they drive
// line breaking; no key gives it and the table has no entry for it.
constexpr int wrap = 125;

}  // namespace jex::cmd
