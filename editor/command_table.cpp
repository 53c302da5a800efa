#include "editor/command_table.h"

#include <array>

#include "editor/blocks/block_marking.h"
#include "editor/blocks/block_operation.h"
#include "editor/blocks/block_print.h"
#include "editor/blocks/block_write.h"
#include "editor/blocks/case_change.h"
#include "editor/blocks/tab_expansion.h"
#include "editor/commands/backspace.h"
#include "editor/commands/character_deletion.h"
#include "editor/commands/column_moves.h"
#include "editor/commands/cursor_sync.h"
#include "editor/commands/delete_line.h"
#include "editor/commands/dup_line.h"
#include "editor/commands/goto_line.h"
#include "editor/commands/join_line.h"
#include "editor/commands/line_breaking.h"
#include "editor/commands/line_moves.h"
#include "editor/commands/page_moves.h"
#include "editor/commands/paren_balance.h"
#include "editor/commands/scroll_moves.h"
#include "editor/commands/tabs.h"
#include "editor/commands/undelete_lines.h"
#include "editor/commands/undo_line.h"
#include "editor/commands/undo_redo.h"
#include "editor/commands/window_moves.h"
#include "editor/commands/word_moves.h"
#include "editor/files/attribute_command.h"
#include "editor/files/edit_file.h"
#include "editor/files/markers.h"
#include "editor/files/next_file.h"
#include "editor/files/quit_file.h"
#include "editor/files/save_file.h"
#include "editor/format/justify.h"
#include "editor/format/paragraph_formatting.h"
#include "editor/format/type_char.h"
#include "editor/modes/number_settings.h"
#include "editor/modes/toggles.h"
#include "editor/screen/help_screen.h"
#include "editor/screen/screen_drawing.h"
#include "editor/search/find_commands.h"
#include "editor/search/replace_commands.h"
#include "editor/windows/window_resize.h"
#include "editor/windows/window_split.h"
#include "editor/windows/window_switching.h"
#include "editor/windows/window_zoom.h"

namespace jex {

namespace {

// One pair of the list the table is built from. Carrying its own number frees a pair from its
// place in the list: format_paragraph (42) stands after undelete_lines (62) and still lands in
// slot 42.
struct command_entry {
    // The slot index in the finished table. The enum type keeps plain integers out: cmd::wrap is
    // an int, so a pair made with it does not compile, and its 125 would lie beyond the last slot,
    // 121.
    cmd::number number;
    // May stand in several pairs: 101 to 110 all give set_marker, 60 and 61 both give undo_line.
    command_routine routine;
};

// The routine of every command number, each number once.
constexpr command_entry command_entries[] = {
    // Typing, help and line ends
    {cmd::type_char, type_char},
    {cmd::show_help, show_help},
    {cmd::new_line, new_line},
    // Cursor and scroll movement
    {cmd::next_line_indent, next_line_indent},
    {cmd::next_line_start, next_line_start},
    {cmd::cursor_down, cursor_down},
    {cmd::cursor_up, cursor_up},
    {cmd::cursor_right, cursor_right},
    {cmd::cursor_left, cursor_left},
    {cmd::view_right, view_right},
    {cmd::view_left, view_left},
    {cmd::word_right, word_right},
    {cmd::word_left, word_left},
    {cmd::page_down, page_down},
    {cmd::page_up, page_up},
    {cmd::end_of_file, end_of_file},
    {cmd::top_of_file, top_of_file},
    {cmd::bottom_of_window, bottom_of_window},
    {cmd::top_of_window, top_of_window},
    {cmd::end_of_line, end_of_line},
    {cmd::home, home},
    {cmd::goto_line, goto_line},
    // Cursor and scroll movement
    {cmd::center_cursor, center_cursor},
    {cmd::center_window, center_window},
    {cmd::pan_right, pan_right},
    {cmd::pan_left, pan_left},
    {cmd::scroll_up, scroll_up},
    {cmd::scroll_down, scroll_down},
    {cmd::fixed_row_up, fixed_row_up},
    {cmd::fixed_row_down, fixed_row_down},
    // Modes and settings
    {cmd::toggle_insert, toggle_insert},
    {cmd::toggle_indent, toggle_indent},
    {cmd::toggle_word_wrap, toggle_word_wrap},
    {cmd::toggle_crlf, toggle_crlf},
    {cmd::toggle_trim, toggle_trim},
    {cmd::toggle_eof_mark, toggle_eof_mark},
    {cmd::toggle_eol, toggle_eol},
    {cmd::toggle_sync, toggle_sync},
    {cmd::set_tabs, set_tabs},
    {cmd::set_left_margin, set_left_margin},
    {cmd::set_right_margin, set_right_margin},
    {cmd::set_paragraph_margin, set_paragraph_margin},
    // Tabs and bracket matching
    {cmd::tab, tab},
    {cmd::back_tab, back_tab},
    {cmd::paren_balance, paren_balance},
    // Line editing
    {cmd::backspace, backspace},
    {cmd::delete_char, delete_char},
    {cmd::delete_char_join, delete_char_join},
    {cmd::delete_line, delete_line},
    {cmd::delete_to_eol, delete_to_eol},
    {cmd::delete_word, delete_word},
    {cmd::add_line, add_line},
    {cmd::split_line, split_line},
    {cmd::join_line, join_line},
    {cmd::dup_line, dup_line},
    {cmd::undo_line, undo_line},
    {cmd::undo_line_unbound, undo_line},
    {cmd::undelete_lines, undelete_lines},
    // Word wrap and formatting
    {cmd::format_paragraph, format_paragraph},
    {cmd::format_text, format_text},
    {cmd::left_justify, left_justify},
    {cmd::right_justify, right_justify},
    {cmd::center_justify, center_justify},
    // Find and replace
    {cmd::toggle_search_case, toggle_search_case},
    {cmd::find_forward, find_forward},
    {cmd::find_backward, find_backward},
    {cmd::repeat_find_forward, repeat_find_forward},
    {cmd::repeat_find_forward_alt_f5, repeat_find_forward},
    {cmd::repeat_find_backward, repeat_find_backward},
    {cmd::repeat_find_backward_alt_f6, repeat_find_backward},
    {cmd::replace_forward, replace_forward},
    {cmd::replace_backward, replace_backward},
    // Block marking
    {cmd::mark_box_block, mark_block},
    {cmd::mark_line_block, mark_block},
    {cmd::mark_stream_block, mark_block},
    {cmd::unmark_block, unmark_block},
    // Block operations, block write and printing
    {cmd::fill_block, block_operation},
    {cmd::copy_block, block_operation},
    {cmd::kopy_block, block_operation},
    {cmd::move_block, block_operation},
    {cmd::overlay_block, block_operation},
    {cmd::delete_block, block_operation},
    {cmd::write_block, write_block},
    {cmd::print_file_or_block, print_file_or_block},
    // Block transforms
    {cmd::expand_block_tabs, expand_block_tabs},
    {cmd::block_upper_case, change_block_case},
    {cmd::block_lower_case, change_block_case},
    {cmd::block_strip_high_bit, change_block_case},
    // Files
    {cmd::edit_file, edit_file},
    {cmd::file_and_close, file_and_close},
    {cmd::save_file, save_file_command},
    {cmd::save_file_as, save_file_as_command},
    {cmd::set_file_attributes, set_file_attributes},
    {cmd::edit_next_file, edit_next_file_command},
    // Screen and windows
    {cmd::redraw_screen, redraw_screen},
    {cmd::resize_window, resize_window},
    {cmd::split_window, split_window},
    {cmd::next_window, next_window},
    {cmd::previous_window, previous_window},
    {cmd::zoom_window, zoom_window},
    {cmd::next_hidden_window, next_hidden_window},
    // Markers
    {cmd::set_marker_1, set_marker},
    {cmd::set_marker_2, set_marker},
    {cmd::set_marker_3, set_marker},
    {cmd::set_marker_4, set_marker},
    {cmd::set_marker_5, set_marker},
    {cmd::set_marker_6, set_marker},
    {cmd::set_marker_7, set_marker},
    {cmd::set_marker_8, set_marker},
    {cmd::set_marker_9, set_marker},
    {cmd::set_marker_10, set_marker},
    {cmd::goto_marker_1, goto_marker},
    {cmd::goto_marker_2, goto_marker},
    {cmd::goto_marker_3, goto_marker},
    {cmd::goto_marker_4, goto_marker},
    {cmd::goto_marker_5, goto_marker},
    {cmd::goto_marker_6, goto_marker},
    {cmd::goto_marker_7, goto_marker},
    {cmd::goto_marker_8, goto_marker},
    {cmd::goto_marker_9, goto_marker},
    {cmd::goto_marker_10, goto_marker},
    // Files
    {cmd::quit_file, quit_file},
    // Undo and redo
    {cmd::undo_change, undo_change},
    {cmd::redo_change, redo_change},
};

constexpr bool each_command_once() {
    std::array<int, cmd::count> entries{};
    for (const command_entry& e : command_entries) {
        if (e.number < 0 || e.number >= cmd::count) return false;
        ++entries[e.number];
    }
    for (int n : entries)
        if (n != 1) return false;
    return true;
}
static_assert(each_command_once(), "a command number has no routine, or two");

constexpr std::array<command_routine, cmd::count> build_command_table() {
    std::array<command_routine, cmd::count> table{};
    for (const command_entry& e : command_entries) table[e.number] = e.routine;
    return table;
}

}  // namespace

constinit const std::array<command_routine, cmd::count> command_table = build_command_table();
constinit const command_routine* const replayed_routines = command_table.data();

}  // namespace jex
