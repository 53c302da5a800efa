// The editor's modes: changed by the toggle commands, shown on the status line.
#pragma once

namespace jex {

struct mode_flags {
    int cursor_sync = 0;       // movement is replayed in every other visible window
    int sync_ready = 1;        // 0 while a command is being replayed
    int insert_mode = 1;       // 1 insert, 0 overwrite
    int indent_mode = 1;
    int tab_size = 8;
    int enhanced_keyboard = 0;
    const char* eof_line_text = "<=======   End of File   =======>";
    int omit_eof_mark = 1;     // 1: files are written without their trailing 0x1A
    int line_ending = 1;       // 1 CR LF, 2 LF, on writing
    int trim_trailing = 1;
    int show_eol = 0;
    int word_wrap = 0;
    int left_margin = 0;       // 0-based
    int paragraph_margin = 2;  // 0-based
    int right_margin = 71;     // 0-based
};

}  // namespace jex
