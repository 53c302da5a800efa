// The editor's global state: one editor_state and one mode_flags for the whole
// program. Every routine reaches them as jex::state and jex::modes.
#pragma once
#include <cstdint>
#include <string>

#include "editor/mode_flags.h"
#include "editor/text/records.h"
#include "platform/pc/colours.h"
#include "platform/pc/text_screen.h"

namespace jex {

// Room kept for the line buffer; the line itself is at most max_line_length
// bytes plus its terminator, commands may use the rest as scratch.
constexpr int line_buffer_size = 514;
constexpr int undelete_slots = 20;
constexpr int undelete_slot_size = 256;

// Video adapters as the editor tells them apart.
enum adapter_kind : int { adapter_mda = 0, adapter_cga = 1, adapter_ega = 2, adapter_vga = 3 };

// How find compares letters.
enum search_case_mode : int { ignore_case = 1, match_case = 2 };

struct editor_state {
    // Records.
    window_info* current_window = nullptr;
    file_info* current_file = nullptr;  // the next loaded file is linked after it
    file_info* file_list = nullptr;
    window_info* window_list = nullptr;
    int file_count = 0;
    int window_count = 0;

    // Text pool bounds.
    pool_pos pool_start = nullptr;  // first byte for text, just after the leading 0x1A
    pool_pos text_end = nullptr;    // first free byte after the last file
    pool_pos load_end = nullptr;    // end of the text the loader read last
    pool_pos pool_end = nullptr;    // one past the pool's last byte

    // Screen geometry.
    int message_row = 23;
    int screen_width = 80;
    int max_line_length = 255;
    int status_row = 24;

    // Colours (attribute bytes) and the video set-up.
    std::uint8_t header_colour = plat::attr(plat::light_cyan, plat::red);
    std::uint8_t text_colour = plat::attr(plat::light_grey, plat::black);
    std::uint8_t status_colour = plat::attr(plat::light_grey, plat::blue);
    std::uint8_t block_colour = plat::attr(plat::blue, plat::light_grey);
    std::uint8_t prompt_colour = plat::attr(plat::white, plat::black);
    std::uint8_t help_colour = plat::attr(plat::light_green, plat::blue);
    std::uint8_t search_colour = plat::attr(plat::yellow, plat::black);
    std::uint8_t eof_colour = plat::attr(plat::light_blue, plat::black);
    std::uint8_t cursor_line_colour = plat::attr(plat::white, plat::black);
    adapter_kind adapter = adapter_mda;
    std::uint16_t insert_cursor = 0x0607;
    std::uint16_t overwrite_cursor = 0x0407;
    plat::text_screen* screen = nullptr;  // video memory

    // A copy of the whole screen (help screen).
    plat::screen_copy screen_save;

    // Line buffer and undelete stack.
    pool_pos buffered_line = nullptr;
    bool line_buffer_active = false;
    char line_buffer[line_buffer_size] = {};
    int undelete_count = -1;
    char undelete_stack[undelete_slots][undelete_slot_size] = {};

    // Dispatch.
    int command = 0;
    int key = 0;
    bool indicator_shown = false;
    bool quit_requested = false;
    int page_overlap = 1;

    // Block.
    bool block_marked = false;
    file_info* block_file = nullptr;

    // Find and replace.
    search_case_mode search_case = ignore_case;
    std::string find_pattern;
    int pattern_length = 0;
    int pattern_undefined = -1;
    std::uint8_t forward_skip[256] = {};
    std::int8_t backward_skip[256] = {};
    std::string replace_pattern;
    std::string replacement;
    int replace_mode = 1;
    // Set by a search that passed over a match the cursor cannot stand on
    // (past the last text column of a longer line); cleared by the command.
    bool match_out_of_reach = false;

    // Command line and start-up.
    std::string edit_file_answer;
    int next_arg = 1;
    int arg_wildcard_open = 0;
    int arg_count = 0;
    char** arg_vector = nullptr;
    // Ctrl-C and Ctrl-Break reach the editor as keys; start-up may keep here
    // whatever it changed to make them so, for the exit to put back.
    int saved_break_state = 0;
    void (*saved_break_vector)() = nullptr;
};

extern editor_state state;
extern mode_flags modes;

// Deletes every file_info and window_info in the two lists and empties them.
void release_records();
// Empties the two lists, their counts and the block's file, deleting nothing.
void forget_records();
// Back to the state before start-up: releases the records and the text pool,
// then every member of state and modes takes its initial value (tests).
void reset_editor_state();

}  // namespace jex
