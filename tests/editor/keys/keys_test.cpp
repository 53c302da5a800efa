// Keystrokes to key codes, and key codes to commands.
#include <gtest/gtest.h>

#include <set>

#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/key_map.h"
#include "editor/keys/read_key.h"
#include "editor/support/editor_fixture.h"
#include "platform/pc/key_names.h"
#include "platform/pc/shift_states.h"

namespace jex_test {
namespace {

using namespace jex;

// A keystroke becomes a command in two steps: translate_keystroke turns a BIOS word and the shift
// state into a key code, and key_to_command turns that code into a command number, with 0 for
// none. Tables check the steps, the first alone and then both in a row, and keystroke_named
// supplies the keystroke for a key name. Rows whose key has no name carry the raw word, which is
// combined with the shift state defined here. The last test reads scripted keys through read_key,
// where fetching and translating come together.
constexpr std::uint8_t none = shift_states::N;  // Num Lock on, nothing held

// One row of the translation table: a key and the code expected for it. A bios value of 0 means
// that the name is looked up, so a keystroke word of 0 cannot be given here. With another value,
// key is just a label for the failure message.
struct keystroke_case {
    const char* key;  // a key name, or what `bios` is
    int code;
    std::uint16_t bios = 0;  // a keystroke that has no key name
};

// The BIOS keystroke of a key name, as scripts give it.
plat::keystroke keystroke_named(const char* name) {
    // An unknown name is recorded as a failure, and an empty keystroke is returned in place of
    // reading the empty optional, so the remaining rows of the table still run.
    std::optional<plat::keystroke> k = plat::keystroke_from_name(name);
    EXPECT_TRUE(k) << "no key named " << name;
    return k.value_or(plat::keystroke{});
}

TEST(read_key_test, keystrokes_become_the_key_codes_of_the_keyboard_table) {
    const keystroke_case cases[] = {
        {"a", 'a'},
        {"A", 'A'},
        {"Grey-Minus", '-'},
        {"Grey-Plus", '+'},
        {"NumLockOff-Grey-Minus", key_grey_minus},
        {"NumLockOff-Grey-Plus", key_grey_plus},
        {"F1", key_f1},
        {"Alt-X", key_alt_x},
        {"Alt-F3", 0x100 + 0x6A},  // no command: 0x100 + its scan code
        {"Grey-Up", key_up},
        {"character 0xE0 typed with Alt and the keypad", 0xE0, 0x00E0},
        {"Esc", key_esc},
        {"Shift-Esc", key_shift_esc},
        {"Ctrl-Esc", key_ctrl_esc},
        {"Enter", key_enter},
        {"Shift-Enter", key_shift_enter},
        {"Ctrl-Enter", key_ctrl_enter},
        {"Keypad-Enter", key_enter},
        {"Ctrl-Keypad-Enter", key_ctrl_enter},
        {"Backspace", key_backspace},
        {"Shift-Backspace", key_shift_backspace},
        {"Ctrl-Backspace", key_ctrl_backspace},
        {"Tab", key_tab},
        {"Shift-Tab", key_shift_tab},
        {"LF without scan code", key_lf_char, 0x000A},
        {"0x1A without scan code", key_eof_char, 0x001A},
        {"0x01 without scan code", 0x01, 0x0001},
        {"Ctrl-A", key_ctrl_a},
        {"Ctrl-Z", key_ctrl_z},
        {"Ctrl-[", key_ctrl_left_bracket},
        {"Ctrl-\\", key_ctrl_backslash},
        {"Ctrl-]", key_ctrl_right_bracket},
        {"Ctrl-^", key_ctrl_char_base + 0x1E},
        {"Ctrl-_", key_ctrl_char_base + 0x1F},
        {"Alt-3", key_alt_3},
        {"Shift-Alt-3", key_shift_alt_3},
        {"Shift-Alt-0", key_shift_alt_0},
        {"Shift-Ctrl-Left", key_shift_ctrl_left},
        {"Shift-Ctrl-PgDn", key_shift_ctrl_pgdn},
        {"Shift-F1", 0x100 + 0x54},  // stays Shift-F1
    };
    for (const keystroke_case& c : cases) {
        plat::keystroke k = c.bios ? plat::keystroke{c.bios, none} : keystroke_named(c.key);
        EXPECT_EQ(translate_keystroke(k.code, k.shift), c.code) << c.key;
    }
}

TEST(key_map_test, every_bound_key_gives_its_command_and_every_other_key_none) {
    struct binding_case {
        const char* key;  // a key name, or what `bios` is
        int command;
        std::uint16_t bios = 0;  // a keystroke that has no key name
    };
    // clang-format off
    const binding_case cases[] = {
        {"Alt-H", cmd::show_help}, {"F1", cmd::show_help}, {"Ctrl-J", cmd::show_help},
        {"Enter", cmd::new_line}, {"LF typed without a scan code", cmd::new_line, 0x000A}, {"Ctrl-M", cmd::new_line},
        {"Shift-Enter", cmd::next_line_indent}, {"Ctrl-Enter", cmd::next_line_start},
        {"Down", cmd::cursor_down}, {"Ctrl-X", cmd::cursor_down},
        {"Up", cmd::cursor_up}, {"Ctrl-E", cmd::cursor_up},
        {"Right", cmd::cursor_right}, {"Ctrl-D", cmd::cursor_right},
        {"Left", cmd::cursor_left}, {"Ctrl-S", cmd::cursor_left},
        {"Shift-Ctrl-Right", cmd::view_right}, {"Shift-Ctrl-Left", cmd::view_left},
        {"Ctrl-Right", cmd::word_right}, {"Ctrl-F", cmd::word_right},
        {"Ctrl-Left", cmd::word_left}, {"Ctrl-A", cmd::word_left},
        {"PgDn", cmd::page_down}, {"Ctrl-C", cmd::page_down},
        {"PgUp", cmd::page_up}, {"Ctrl-R", cmd::page_up},
        {"Ctrl-PgDn", cmd::end_of_file}, {"Ctrl-PgUp", cmd::top_of_file},
        {"Ctrl-End", cmd::bottom_of_window}, {"Ctrl-Home", cmd::top_of_window},
        {"End", cmd::end_of_line}, {"Home", cmd::home},
        {"NumLockOff-Keypad-5", cmd::center_cursor}, {"Ctrl-Keypad-5", cmd::center_window},
        {"Alt-Right", cmd::pan_right}, {"Alt-Left", cmd::pan_left},
        {"Ctrl-Down", cmd::scroll_up}, {"NumLockOff-Grey-Plus", cmd::scroll_up}, {"Ctrl-Z", cmd::scroll_up},
        {"Ctrl-Up", cmd::scroll_down}, {"NumLockOff-Grey-Minus", cmd::scroll_down}, {"Ctrl-W", cmd::scroll_down},
        {"Ctrl-Grey-Minus", cmd::fixed_row_up}, {"Alt-Up", cmd::fixed_row_up},
        {"Ctrl-Grey-Plus", cmd::fixed_row_down}, {"Alt-Down", cmd::fixed_row_down},
        {"Ins", cmd::toggle_insert}, {"Ctrl-V", cmd::toggle_insert},
        {"Alt-I", cmd::toggle_indent}, {"Alt-V", cmd::toggle_word_wrap}, {"Ctrl-F3", cmd::toggle_crlf},
        {"Ctrl-F4", cmd::toggle_trim}, {"Alt-Z", cmd::toggle_eof_mark}, {"Ctrl-F2", cmd::toggle_eol},
        {"Ctrl-F1", cmd::toggle_sync}, {"Alt-T", cmd::set_tabs}, {"Ctrl-F6", cmd::set_left_margin},
        {"Ctrl-F7", cmd::set_right_margin}, {"Ctrl-F8", cmd::set_paragraph_margin},
        {"Alt-F7", cmd::format_paragraph}, {"Ctrl-B", cmd::format_paragraph}, {"Alt-N", cmd::format_text},
        {"Alt-F8", cmd::left_justify}, {"Alt-F9", cmd::right_justify}, {"Alt-F10", cmd::center_justify},
        {"Tab", cmd::tab}, {"Ctrl-I", cmd::tab}, {"Shift-Tab", cmd::back_tab},
        {"Ctrl-]", cmd::paren_balance},
        {"Backspace", cmd::backspace}, {"Shift-Backspace", cmd::backspace}, {"Ctrl-H", cmd::backspace},
        {"Del", cmd::delete_char}, {"Ctrl-G", cmd::delete_char}, {"Ctrl-Del", cmd::delete_char_join},
        {"Alt-D", cmd::delete_line}, {"Ctrl-Y", cmd::delete_line}, {"Alt--", cmd::delete_to_eol},
        {"Ctrl-T", cmd::delete_word}, {"Alt-A", cmd::add_line}, {"Ctrl-N", cmd::add_line},
        {"Alt-S", cmd::split_line}, {"Alt-J", cmd::join_line}, {"Alt-=", cmd::dup_line},
        {"Esc", cmd::undo_line}, {"Ctrl-[", cmd::undo_line},
        {"Alt-Y", cmd::undelete_lines}, {"Ctrl-U", cmd::undelete_lines}, {"Ctrl-F5", cmd::toggle_search_case},
        {"Shift-F5", cmd::find_forward}, {"Shift-F6", cmd::find_backward}, {"F5", cmd::repeat_find_forward},
        {"Alt-F5", cmd::repeat_find_forward_alt_f5}, {"F6", cmd::repeat_find_backward}, {"Alt-F6", cmd::repeat_find_backward_alt_f6},
        {"Shift-F7", cmd::replace_forward}, {"Shift-F8", cmd::replace_backward},
        {"Alt-B", cmd::mark_box_block}, {"Alt-L", cmd::mark_line_block}, {"Alt-X", cmd::mark_stream_block},
        {"Alt-U", cmd::unmark_block}, {"Alt-F", cmd::fill_block}, {"Alt-C", cmd::copy_block},
        {"Alt-K", cmd::kopy_block}, {"Alt-M", cmd::move_block}, {"Alt-O", cmd::overlay_block},
        {"Alt-G", cmd::delete_block}, {"Alt-W", cmd::write_block}, {"Alt-P", cmd::print_file_or_block},
        {"Alt-E", cmd::expand_block_tabs}, {"Alt-,", cmd::block_upper_case}, {"Alt-.", cmd::block_lower_case},
        {"Alt-/", cmd::block_strip_high_bit},
        {"Shift-F4", cmd::edit_file}, {"F4", cmd::file_and_close}, {"F2", cmd::save_file},
        {"Shift-F2", cmd::save_file_as}, {"Alt-F2", cmd::set_file_attributes}, {"Alt-F4", cmd::edit_next_file},
        {"Ctrl-\\", cmd::redraw_screen},
        {"Shift-F9", cmd::resize_window}, {"F9", cmd::split_window}, {"F10", cmd::next_window},
        {"Shift-F10", cmd::previous_window}, {"Ctrl-F9", cmd::zoom_window}, {"Ctrl-F10", cmd::next_hidden_window},
        {"Alt-1", cmd::set_marker_1}, {"Alt-2", cmd::set_marker_2}, {"Alt-3", cmd::set_marker_3},
        {"Alt-4", cmd::set_marker_4}, {"Alt-5", cmd::set_marker_5}, {"Alt-6", cmd::set_marker_6},
        {"Alt-7", cmd::set_marker_7}, {"Alt-8", cmd::set_marker_8}, {"Alt-9", cmd::set_marker_9},
        {"Alt-0", cmd::set_marker_10},
        {"Shift-Alt-1", cmd::goto_marker_1}, {"Shift-Alt-2", cmd::goto_marker_2},
        {"Shift-Alt-3", cmd::goto_marker_3}, {"Shift-Alt-4", cmd::goto_marker_4},
        {"Shift-Alt-5", cmd::goto_marker_5}, {"Shift-Alt-6", cmd::goto_marker_6},
        {"Shift-Alt-7", cmd::goto_marker_7}, {"Shift-Alt-8", cmd::goto_marker_8},
        {"Shift-Alt-9", cmd::goto_marker_9}, {"Shift-Alt-0", cmd::goto_marker_10},
        {"Alt-Q", cmd::quit_file}, {"F3", cmd::quit_file},
        {"Alt-Backspace", cmd::undo_change}, {"Alt-R", cmd::redo_change},
    };
    // clang-format on
    std::set<int> bound_codes;
    std::set<int> commands;
    for (const binding_case& c : cases) {
        plat::keystroke k = c.bios ? plat::keystroke{c.bios, none} : keystroke_named(c.key);
        int code = translate_keystroke(k.code, k.shift);
        EXPECT_EQ(key_to_command(code), c.command) << c.key;
        bound_codes.insert(code);
        commands.insert(c.command);
    }
    for (int code = 0x100; code <= key_last; ++code)
        if (!bound_codes.count(code)) {
            EXPECT_EQ(key_to_command(code), 0) << std::hex << code;
        }
    // Every command has a key except go to line (21) and the second undo line (61).
    for (int command = 1; command < cmd::count; ++command)
        EXPECT_EQ(commands.count(command), command == cmd::goto_line || command == cmd::undo_line_unbound ? 0u : 1u)
            << command;
    EXPECT_EQ(key_to_command('x'), 0);
    EXPECT_EQ(key_to_command(0xFF), 0);
}

// read_key takes no keystroke as an argument, so this test needs the fixture's scripted keyboard,
// which the table tests do without.
class read_key_headless_test : public editor_test {};

// The three keys are queued together, and each has a shift state of its own. If read_key used the
// state of the newest key, the grey minus would be read with Num Lock on and come out as '-'.
TEST_F(read_key_headless_test, keys_are_read_with_the_shift_state_they_came_with) {
    keys_.keys("Shift-Alt-3 NumLockOff-Grey-Minus a");
    EXPECT_EQ(read_key(), key_shift_alt_3);
    EXPECT_EQ(read_key(), key_grey_minus);
    EXPECT_EQ(read_key(), 'a');
}

}  // namespace
}  // namespace jex_test
