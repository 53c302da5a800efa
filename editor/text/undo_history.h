// The undo history: the steps the change recorder's notes make, one per
// command that changed text (the edits of one line while the line buffer
// holds it are one step, closed when the line is stored), each with the
// cursors, markers and blocks as they were before and after it. Undo puts a
// step's replaced text back and the state before it; redo applies it again.
// Memory is bounded by JEX_UNDO_MB megabytes (default 256): the oldest whole
// steps go; a single step larger than that keeps its bytes in an unnamed
// temporary file.
#pragma once
#include <vector>

#include "editor/text/change_record.h"
#include "editor/text/records.h"

namespace jex {

// Default bound of the memory the history holds, in megabytes.
constexpr long default_undo_mb = 256;

struct file_view {
    file_info* file = nullptr;
    marker markers[10];
    long line_count = 0;
    int modified = 0;
    jex::block_kind block_kind = no_block;
    bool has_block_begin = false;  // block positions held (they are kept from text_start)
    bool has_block_end = false;
    pool_count block_begin = 0;
    pool_count block_end = 0;
    int block_begin_col = 0;
    long block_begin_line = 0;
    int block_end_col = 0;
    long block_end_line = 0;
};

struct window_view {
    window_info* window = nullptr;
    file_info* file = nullptr;
    pool_count line = 0;  // from the file's text_start
    int text_col = 0;
    int first_col = 0;
    int cursor_rows_down = 0;  // cursor_row - top_row
    long line_number = 0;
};

// What a step puts back besides the text.
struct view_state {
    std::vector<file_view> files;
    std::vector<window_view> windows;
    window_info* current = nullptr;
    bool block_marked = false;
    file_info* block_file = nullptr;
};

view_state capture_view();

// The main loop's frame around each command.
void begin_command();
void end_command();
// Closes the step in progress now (undo, redo and saving do it first).
void close_pending_step();

// What undo_step and redo_step did.
enum step_result : int {
    step_done = 0,
    step_none = 1,          // no step to undo (or redo)
    step_no_room = -1,      // the pool cannot hold the text the step gives back
    step_file_failed = -2,  // the temporary file of a large step could not be written
};

// Undoes the last applied step / applies the next undone one.
step_result undo_step();
step_result redo_step();
long undo_steps_available();
// Steps made since the program started (each new step adds one).
long steps_recorded();
long redo_steps_available();
// Bytes the history holds.
long long undo_history_bytes();

// f was written: its text as it is now is the save point.
void mark_saved(const file_info* f);
// Drops every step (a file left the pool).
void forget_changes();

}  // namespace jex
