#include "editor/blocks/block_print.h"

#include <cstdio>
#include <cstring>

#include "editor/blocks/block_resolution.h"
#include "editor/editor_state.h"
#include "editor/keys/key_codes.h"
#include "editor/keys/read_key.h"
#include "editor/screen/console.h"
#include "editor/screen/messages.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"
#include "platform/terminal/printer.h"
#include "platform/pc/keyboard.h"
#include "platform/terminal/frame.h"

namespace jex {

namespace {

constexpr const char* question = "Print file or block? (f/b): ";
constexpr const char* progress = "Printing line         of         Press ESC to cancel.";
// Both columns are counted from the progress text: "Printing line " fills columns 0 to 13, and "of
// " ends at column 24.
constexpr int number_col = 14;
constexpr int total_col = 25;

// `end` is the start of the last line to print, or the 0x1A mark for a whole file. `lines` is only
// the total shown on the progress line and does not stop the loop.
struct print_range {
    pool_pos start = nullptr;
    pool_pos end = nullptr;
    int kind = no_block;
    long lines = 0;
};

// New digits go over the old ones without clearing, which works because the line number only
// grows.
void show_number(long n, int col, int row) {
    char text[24];
    std::snprintf(text, sizeof text, "%ld", n);
    put_text(text, row, col, state.prompt_colour);
}

// Ends the buffered text after `count` characters with a line feed.
void cut_buffer(pool_count count) {
    state.line_buffer[count] = line_end;
    state.line_buffer[count + 1] = eof_mark;
}

// The line at p, as much of it as the range takes, in the line buffer.
void build_line(const print_range& r, pool_pos p, long n, int row) {
    const file_info* b = state.block_file;
    char* buf = state.line_buffer;
    state.line_buffer_active = false;
    if (r.kind == box_block) {
        pool_count length = line_length(p);
        int k = 0;
        for (int col = b->block_begin_col; col <= b->block_end_col; ++col) buf[k++] = col < length ? p[col] : ' ';
        cut_buffer(k);
        return;
    }
    if (r.kind == stream_block && n == 1) {
        pool_count length = line_length(p);
        pool_count from = b->block_begin_col < length ? b->block_begin_col : length;
        load_line_buffer(p + from, row);
        if (b->block_begin_line == b->block_end_line && length > b->block_end_col)
            cut_buffer(b->block_end_col + 1 - from);
    } else {
        load_line_buffer(p, row);
        if (r.kind == stream_block && p == r.end && line_length(p) > b->block_end_col) cut_buffer(b->block_end_col + 1);
    }
    // A last line without its line end still ends like every other line.
    pool_count length = line_length(buf);
    if (length > 0 && buf[length] != line_end) cut_buffer(length);
}

// The f/b question; false when Esc ends the command.
bool ask_file_or_block(const window_info* w, print_range& r) {
    const int row = w->bottom_row;
    put_text(question, row, 0, state.prompt_colour);
    const int shown = static_cast<int>(std::strlen(question));
    clear_to_end(shown, row, state.text_colour);
    set_cursor(shown, row);
    for (;;) {
        int key = read_key();
        if (is_escape_key(key)) return false;
        if (key == 'f' || key == 'F') {
            const file_info* f = w->file;
            r = {f->text_start, f->file_end - 1, no_block, f->line_count};
            return true;
        }
        if (key == 'b' || key == 'B') {
            resolve_block();
            if (!state.block_marked || !state.block_file) return false;
            const file_info* b = state.block_file;
            r = {b->block_begin_pos, b->block_end_pos, b->block_kind, b->block_end_line - b->block_begin_line + 1};
            if (r.kind == line_block)
                if (pool_pos last = prev_line(r.end)) r.end = last;
            return true;
        }
    }
}

// Esc waiting stops printing; any other key waiting is dropped. A resize is
// followed and printing goes on.
bool stop_requested() {
    plat::pump_input(0, false);
    if (!plat::kbhit_no_wait()) return false;
    int key = read_key_or_resize();
    if (key != key_resize) return is_escape_key(key);
    follow_resize(-1);
    return false;
}

}  // namespace

void print_file_or_block(window_info* w) {
    store_line_buffer(w->line, w, 1);
    const int row = w->bottom_row;
    saved_row saved;
    save_row(row, saved);

    print_range r;
    // An empty file prints nothing (a spooler would refuse the empty job).
    if (!ask_file_or_block(w, r) || !r.start || *r.start == eof_mark) {
        restore_row(row, saved);
        return;
    }
    plat::printer_stream printer;
    if (printer.open() != 0) {
        if (!printer.stopped()) show_error(error_warning, row, "error in printing text");
        restore_row(row, saved);
        return;
    }

    clear_to_end(0, row, state.prompt_colour);
    put_text(progress, row, 0, state.prompt_colour);
    show_number(r.lines, total_col, row);
    set_cursor(number_col, row);
    plat::present_now();  // seen before the first line goes out
    long n = 1;
    bool failed = false;   // the printer took fewer bytes than sent
    bool stopped = false;  // Esc
    for (pool_pos p = r.start; p && p <= r.end && *p != eof_mark; p = next_line(p), ++n) {
        show_number(n, number_col, row);
        build_line(r, p, n, row);
        const std::size_t count = static_cast<std::size_t>(count_to_eof(state.line_buffer));
        if (printer.write(state.line_buffer, count) < count) {
            (printer.stopped() ? stopped : failed) = true;
            break;
        }
        if (stop_requested()) {
            stopped = true;
            break;
        }
    }
    state.line_buffer_active = false;
    // A spooler that did not take the whole job, or took it and then failed,
    // did not print it.
    if (stopped)
        printer.cancel();
    else if (printer.close() != 0)
        failed = true;
    if (failed) show_error(error_warning, row, "error in printing text");
    restore_row(row, saved);
}

}  // namespace jex
