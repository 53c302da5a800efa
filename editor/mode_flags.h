// The editor's modes: changed by the toggle commands, shown on the status line.
#pragma once

namespace jex {

// How lines end when text is written.
enum line_ending_mode : int { line_ending_crlf = 1, line_ending_lf = 2 };

struct mode_flags {
    bool cursor_sync = false;  // movement is replayed in every other visible window
    bool sync_ready = true;    // false while a command is being replayed
    bool insert_mode = true;   // insert, or overwrite
    bool indent_mode = true;
    int tab_size = 8;
    int enhanced_keyboard = 0;
    const char* eof_line_text = "<=======   End of File   =======>";
    int omit_eof_mark = 1;  // 1: files are written without their trailing 0x1A
    line_ending_mode line_ending = line_ending_crlf;
    bool trim_trailing = true;
    bool show_eol = false;
    bool word_wrap = false;
    int left_margin = 0;       // 0-based
    int paragraph_margin = 2;  // 0-based
    int right_margin = 71;     // 0-based
};

}  // namespace jex
