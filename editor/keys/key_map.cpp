#include "editor/keys/key_map.h"

#include <array>

#include "editor/command_numbers.h"
#include "editor/keys/key_codes.h"

namespace jex {

namespace {

// One binding. A command may appear in several entries, as cmd::show_help does with three keys,
// but a key belongs in one entry only: with two, the later one would silently win, because it
// overwrites the slot the earlier one filled.
struct key_binding {
    // Must lie from 0x100 to 0x1D7, the codes that have a slot in the map. Codes below 0x100
    // cannot be bound here; key_to_command answers 0 for them before it looks at the map.
    key_code key;
    // Has to fit in 8 bits, since the map stores it as std::uint8_t: a command number of 256 would
    // be cut to 0 and its key would read as unbound.
    cmd::number command;
};

// Every key bound to a command, in command order; all other keys have none.
// clang-format off
constexpr key_binding key_bindings[] = {
    {key_alt_h, cmd::show_help}, {key_f1, cmd::show_help}, {key_ctrl_j, cmd::show_help},
    {key_enter, cmd::new_line}, {key_lf_char, cmd::new_line}, {key_ctrl_m, cmd::new_line},
    {key_shift_enter, cmd::next_line_indent},
    {key_ctrl_enter, cmd::next_line_start},
    {key_down, cmd::cursor_down}, {key_ctrl_x, cmd::cursor_down},
    {key_up, cmd::cursor_up}, {key_ctrl_e, cmd::cursor_up},
    {key_right, cmd::cursor_right}, {key_ctrl_d, cmd::cursor_right},
    {key_left, cmd::cursor_left}, {key_ctrl_s, cmd::cursor_left},
    {key_shift_ctrl_right, cmd::view_right},
    {key_shift_ctrl_left, cmd::view_left},
    {key_ctrl_right, cmd::word_right}, {key_ctrl_f, cmd::word_right},
    {key_ctrl_left, cmd::word_left}, {key_ctrl_a, cmd::word_left},
    {key_pgdn, cmd::page_down}, {key_ctrl_c, cmd::page_down},
    {key_pgup, cmd::page_up}, {key_ctrl_r, cmd::page_up},
    {key_ctrl_pgdn, cmd::end_of_file},
    {key_ctrl_pgup, cmd::top_of_file},
    {key_ctrl_end, cmd::bottom_of_window},
    {key_ctrl_home, cmd::top_of_window},
    {key_end, cmd::end_of_line},
    {key_home, cmd::home},
    {key_keypad_5, cmd::center_cursor},
    {key_ctrl_keypad_5, cmd::center_window},
    {key_alt_right, cmd::pan_right},
    {key_alt_left, cmd::pan_left},
    {key_ctrl_down, cmd::scroll_up}, {key_grey_plus, cmd::scroll_up}, {key_ctrl_z, cmd::scroll_up},
    {key_ctrl_up, cmd::scroll_down}, {key_grey_minus, cmd::scroll_down}, {key_ctrl_w, cmd::scroll_down},
    {key_ctrl_keypad_minus, cmd::fixed_row_up}, {key_alt_up, cmd::fixed_row_up},
    {key_ctrl_keypad_plus, cmd::fixed_row_down}, {key_alt_down, cmd::fixed_row_down},
    {key_ins, cmd::toggle_insert}, {key_ctrl_v, cmd::toggle_insert},
    {key_alt_i, cmd::toggle_indent},
    {key_alt_v, cmd::toggle_word_wrap},
    {key_ctrl_f3, cmd::toggle_crlf},
    {key_ctrl_f4, cmd::toggle_trim},
    {key_alt_z, cmd::toggle_eof_mark},
    {key_ctrl_f2, cmd::toggle_eol},
    {key_ctrl_f1, cmd::toggle_sync},
    {key_alt_t, cmd::set_tabs},
    {key_ctrl_f6, cmd::set_left_margin},
    {key_ctrl_f7, cmd::set_right_margin},
    {key_ctrl_f8, cmd::set_paragraph_margin},
    {key_alt_f7, cmd::format_paragraph}, {key_ctrl_b, cmd::format_paragraph},
    {key_alt_n, cmd::format_text},
    {key_alt_f8, cmd::left_justify},
    {key_alt_f9, cmd::right_justify},
    {key_alt_f10, cmd::center_justify},
    {key_tab, cmd::tab}, {key_ctrl_i, cmd::tab},
    {key_shift_tab, cmd::back_tab},
    {key_ctrl_right_bracket, cmd::paren_balance},
    {key_backspace, cmd::backspace}, {key_shift_backspace, cmd::backspace}, {key_ctrl_h, cmd::backspace},
    {key_del, cmd::delete_char}, {key_ctrl_g, cmd::delete_char},
    {key_ctrl_del, cmd::delete_char_join},
    {key_alt_d, cmd::delete_line}, {key_ctrl_y, cmd::delete_line},
    {key_alt_minus, cmd::delete_to_eol},
    {key_ctrl_t, cmd::delete_word},
    {key_alt_a, cmd::add_line}, {key_ctrl_n, cmd::add_line},
    {key_alt_s, cmd::split_line},
    {key_alt_j, cmd::join_line},
    {key_alt_equals, cmd::dup_line},
    {key_esc, cmd::undo_line}, {key_ctrl_left_bracket, cmd::undo_line},
    {key_alt_y, cmd::undelete_lines}, {key_ctrl_u, cmd::undelete_lines},
    {key_ctrl_f5, cmd::toggle_search_case},
    {key_shift_f5, cmd::find_forward},
    {key_shift_f6, cmd::find_backward},
    {key_f5, cmd::repeat_find_forward},
    {key_alt_f5, cmd::repeat_find_forward_alt_f5},
    {key_f6, cmd::repeat_find_backward},
    {key_alt_f6, cmd::repeat_find_backward_alt_f6},
    {key_shift_f7, cmd::replace_forward},
    {key_shift_f8, cmd::replace_backward},
    {key_alt_b, cmd::mark_box_block},
    {key_alt_l, cmd::mark_line_block},
    {key_alt_x, cmd::mark_stream_block},
    {key_alt_u, cmd::unmark_block},
    {key_alt_f, cmd::fill_block},
    {key_alt_c, cmd::copy_block},
    {key_alt_k, cmd::kopy_block},
    {key_alt_m, cmd::move_block},
    {key_alt_o, cmd::overlay_block},
    {key_alt_g, cmd::delete_block},
    {key_alt_w, cmd::write_block},
    {key_alt_p, cmd::print_file_or_block},
    {key_alt_e, cmd::expand_block_tabs},
    {key_alt_comma, cmd::block_upper_case},
    {key_alt_period, cmd::block_lower_case},
    {key_alt_slash, cmd::block_strip_high_bit},
    {key_shift_f4, cmd::edit_file},
    {key_f4, cmd::file_and_close},
    {key_f2, cmd::save_file},
    {key_shift_f2, cmd::save_file_as},
    {key_alt_f2, cmd::set_file_attributes},
    {key_alt_f4, cmd::edit_next_file},
    {key_ctrl_backslash, cmd::redraw_screen},
    {key_shift_f9, cmd::resize_window},
    {key_f9, cmd::split_window},
    {key_f10, cmd::next_window},
    {key_shift_f10, cmd::previous_window},
    {key_ctrl_f9, cmd::zoom_window},
    {key_ctrl_f10, cmd::next_hidden_window},
    {key_alt_1, cmd::set_marker_1}, {key_alt_2, cmd::set_marker_2}, {key_alt_3, cmd::set_marker_3},
    {key_alt_4, cmd::set_marker_4}, {key_alt_5, cmd::set_marker_5}, {key_alt_6, cmd::set_marker_6},
    {key_alt_7, cmd::set_marker_7}, {key_alt_8, cmd::set_marker_8}, {key_alt_9, cmd::set_marker_9},
    {key_alt_0, cmd::set_marker_10},
    {key_shift_alt_1, cmd::goto_marker_1}, {key_shift_alt_2, cmd::goto_marker_2},
    {key_shift_alt_3, cmd::goto_marker_3}, {key_shift_alt_4, cmd::goto_marker_4},
    {key_shift_alt_5, cmd::goto_marker_5}, {key_shift_alt_6, cmd::goto_marker_6},
    {key_shift_alt_7, cmd::goto_marker_7}, {key_shift_alt_8, cmd::goto_marker_8},
    {key_shift_alt_9, cmd::goto_marker_9}, {key_shift_alt_0, cmd::goto_marker_10},
    {key_alt_q, cmd::quit_file}, {key_f3, cmd::quit_file},
    {key_alt_backspace, cmd::undo_change},
    {key_alt_r, cmd::redo_change},
};
// clang-format on

constexpr bool each_key_bound_once() {
    for (const key_binding& b : key_bindings) {
        if (b.key < key_map_first || b.key > key_last) return false;
        int bound = 0;
        for (const key_binding& other : key_bindings) bound += other.key == b.key;
        if (bound != 1) return false;
    }
    return true;
}
static_assert(each_key_bound_once(), "a key is bound twice, or lies outside the key map");

constexpr std::array<std::uint8_t, key_map_size> build_key_map() {
    std::array<std::uint8_t, key_map_size> map{};
    for (const key_binding& b : key_bindings) map[b.key - key_map_first] = static_cast<std::uint8_t>(b.command);
    return map;
}

}  // namespace

// A constexpr object at namespace scope would normally be private to its source file. The extern
// declaration in the header, seen first, gives it external linkage, so that include must stay for
// other files to link against the array.
constexpr std::array<std::uint8_t, key_map_size> key_map = build_key_map();

}  // namespace jex
