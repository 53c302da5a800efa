#include "editor/command_table.h"

#include "editor/blocks/block_marking.h"
#include "editor/commands/character_deletion.h"
#include "editor/files/attribute_command.h"
#include "editor/files/edit_file.h"
#include "editor/files/quit_file.h"
#include "editor/files/save_file.h"
#include "editor/files/markers.h"
#include "editor/files/next_file.h"
#include "editor/windows/window_resize.h"
#include "editor/windows/window_split.h"
#include "editor/windows/window_switching.h"
#include "editor/windows/window_zoom.h"
#include "editor/commands/column_moves.h"
#include "editor/commands/line_breaking.h"
#include "editor/commands/delete_line.h"
#include "editor/commands/dup_line.h"
#include "editor/commands/undo_line.h"
#include "editor/commands/undelete_lines.h"
#include "editor/commands/join_line.h"
#include "editor/commands/backspace.h"
#include "editor/commands/line_moves.h"
#include "editor/commands/page_moves.h"
#include "editor/commands/scroll_moves.h"
#include "editor/commands/type_char.h"
#include "editor/commands/tabs.h"
#include "editor/commands/window_moves.h"
#include "editor/commands/word_moves.h"
#include "editor/screen/help_screen.h"
#include "editor/screen/screen_drawing.h"

namespace jex {

void command_not_built(window_info*) {}

// One entry per command number. An entry still reading command_not_built is a
// command whose routine is not there yet; the comment names the routine that
// belongs there.
const command_routine command_table[command_count] = {
    // Typing, help and line ends
    /*   0 */ type_char,           // type_char
    /*   1 */ show_help,           // show_help
    /*   2 */ new_line,            // new_line
    // Cursor and scroll movement
    /*   3 */ next_line_indent,    // next_line_indent
    /*   4 */ next_line_start,     // next_line_start
    /*   5 */ cursor_down,         // cursor_down
    /*   6 */ cursor_up,           // cursor_up
    /*   7 */ cursor_right,        // cursor_right
    /*   8 */ cursor_left,         // cursor_left
    /*   9 */ view_right,          // view_right
    /*  10 */ view_left,           // view_left
    /*  11 */ word_right,          // word_right
    /*  12 */ word_left,           // word_left
    /*  13 */ page_down,           // page_down
    /*  14 */ page_up,             // page_up
    /*  15 */ end_of_file,         // end_of_file
    /*  16 */ top_of_file,         // top_of_file
    /*  17 */ bottom_of_window,    // bottom_of_window
    /*  18 */ top_of_window,       // top_of_window
    /*  19 */ end_of_line,         // end_of_line
    /*  20 */ home,                // home
    // Goto line
    /*  21 */ command_not_built,   // goto_line
    // Cursor and scroll movement
    /*  22 */ center_cursor,       // center_cursor
    /*  23 */ center_window,       // center_window
    /*  24 */ pan_right,           // pan_right
    /*  25 */ pan_left,            // pan_left
    /*  26 */ scroll_up,           // scroll_up
    /*  27 */ scroll_down,         // scroll_down
    /*  28 */ fixed_row_up,        // fixed_row_up
    /*  29 */ fixed_row_down,      // fixed_row_down
    // Toggles and settings
    /*  30 */ command_not_built,   // toggle_insert
    /*  31 */ command_not_built,   // toggle_indent
    /*  32 */ command_not_built,   // toggle_word_wrap
    /*  33 */ command_not_built,   // toggle_crlf
    /*  34 */ command_not_built,   // toggle_trim
    /*  35 */ command_not_built,   // toggle_eof_mark
    /*  36 */ command_not_built,   // toggle_eol
    /*  37 */ command_not_built,   // toggle_sync
    /*  38 */ command_not_built,   // set_tabs
    /*  39 */ command_not_built,   // set_left_margin
    /*  40 */ command_not_built,   // set_right_margin
    /*  41 */ command_not_built,   // set_paragraph_margin
    // Formatting
    /*  42 */ command_not_built,   // format_paragraph
    /*  43 */ command_not_built,   // format_text
    /*  44 */ command_not_built,   // left_justify
    /*  45 */ command_not_built,   // right_justify
    /*  46 */ command_not_built,   // center_justify
    // Tabs and bracket matching
    /*  47 */ tab,                 // tab
    /*  48 */ back_tab,            // back_tab
    /*  49 */ command_not_built,   // paren_balance
    // Line editing
    /*  50 */ backspace,           // backspace
    /*  51 */ delete_char,         // delete_char
    /*  52 */ delete_char_join,    // delete_char_join
    /*  53 */ delete_line,         // delete_line
    /*  54 */ delete_to_eol,       // delete_to_eol
    /*  55 */ delete_word,         // delete_word
    /*  56 */ add_line,            // add_line
    /*  57 */ split_line,          // split_line
    /*  58 */ join_line,           // join_line
    /*  59 */ dup_line,            // dup_line
    /*  60 */ undo_line,           // undo_line
    /*  61 */ undo_line,           // undo_line
    /*  62 */ undelete_lines,      // undelete_lines
    // Find and replace
    /*  63 */ command_not_built,   // toggle_search_case
    /*  64 */ command_not_built,   // find_forward
    /*  65 */ command_not_built,   // find_backward
    /*  66 */ command_not_built,   // repeat_find_forward
    /*  67 */ command_not_built,   // repeat_find_forward
    /*  68 */ command_not_built,   // repeat_find_backward
    /*  69 */ command_not_built,   // repeat_find_backward
    /*  70 */ command_not_built,   // replace_forward
    /*  71 */ command_not_built,   // replace_backward
    // Block marking
    /*  72 */ mark_block,          // mark_box_block
    /*  73 */ mark_block,          // mark_line_block
    /*  74 */ mark_block,          // mark_stream_block
    /*  75 */ unmark_block,        // unmark_block
    // Block operations
    /*  76 */ command_not_built,   // fill_block
    /*  77 */ command_not_built,   // copy_block
    /*  78 */ command_not_built,   // kopy_block
    /*  79 */ command_not_built,   // move_block
    /*  80 */ command_not_built,   // overlay_block
    /*  81 */ command_not_built,   // delete_block
    // Block write and printing
    /*  82 */ command_not_built,   // write_block
    /*  83 */ command_not_built,   // print_file_or_block
    // Block transforms
    /*  84 */ command_not_built,   // expand_block_tabs
    /*  85 */ command_not_built,   // block_upper_case
    /*  86 */ command_not_built,   // block_lower_case
    /*  87 */ command_not_built,   // block_strip_high_bit
    // File commands
    /*  88 */ edit_file,           // edit_file
    /*  89 */ file_and_close,      // file_and_close
    /*  90 */ save_file_command,   // save_file
    /*  91 */ save_file_as_command, // save_file_as
    /*  92 */ set_file_attributes, // set_file_attributes
    /*  93 */ edit_next_file_command, // edit_next_file
    // Screen
    /*  94 */ redraw_screen,       // redraw_screen
    // Windows
    /*  95 */ resize_window,       // resize_window
    /*  96 */ split_window,        // split_window
    /*  97 */ next_window,         // next_window
    /*  98 */ previous_window,     // previous_window
    /*  99 */ zoom_window,         // zoom_window
    /* 100 */ next_hidden_window,  // next_hidden_window
    // Markers
    /* 101 */ set_marker,          // set_marker
    /* 102 */ set_marker,          // set_marker
    /* 103 */ set_marker,          // set_marker
    /* 104 */ set_marker,          // set_marker
    /* 105 */ set_marker,          // set_marker
    /* 106 */ set_marker,          // set_marker
    /* 107 */ set_marker,          // set_marker
    /* 108 */ set_marker,          // set_marker
    /* 109 */ set_marker,          // set_marker
    /* 110 */ set_marker,          // set_marker
    /* 111 */ goto_marker,         // goto_marker
    /* 112 */ goto_marker,         // goto_marker
    /* 113 */ goto_marker,         // goto_marker
    /* 114 */ goto_marker,         // goto_marker
    /* 115 */ goto_marker,         // goto_marker
    /* 116 */ goto_marker,         // goto_marker
    /* 117 */ goto_marker,         // goto_marker
    /* 118 */ goto_marker,         // goto_marker
    /* 119 */ goto_marker,         // goto_marker
    /* 120 */ goto_marker,         // goto_marker
    // Quit
    /* 121 */ quit_file,           // quit_file
};

}  // namespace jex
