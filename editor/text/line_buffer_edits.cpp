#include "editor/text/line_buffer_edits.h"

#include <cstring>

#include "editor/editor_state.h"
#include "editor/text/line_buffer.h"
#include "editor/text/line_walking.h"

namespace jex {

namespace {

// Bytes from column at through the buffer's 0x1A.
int tail_bytes(int at) { return static_cast<int>(count_to_eof(state.line_buffer + at)) + 1; }

}  // namespace

bool past_last_line(const window_info* w) { return w->line_number > w->file->line_count; }

bool on_eof_line(const window_info* w) { return past_last_line(w) && *w->line == eof_mark; }

bool on_partial_line(const window_info* w) { return past_last_line(w) && *w->line != eof_mark; }

void load_cursor_line(window_info* w) { load_line_buffer(w->line, w->bottom_row); }

void store_back(window_info* w, int trim) { store_line_buffer(w->line, w, trim); }

int buffer_length() { return static_cast<int>(line_length(state.line_buffer)); }

bool buffer_has_line_end() { return state.line_buffer[buffer_length()] == line_end; }

bool buffer_insert(int at, int count, char fill) {
    if (count <= 0) return true;
    const int tail = tail_bytes(at);
    if (at + count + tail > line_buffer_size) return false;
    char* p = state.line_buffer + at;
    std::memmove(p + count, p, static_cast<std::size_t>(tail));
    std::memset(p, fill, static_cast<std::size_t>(count));
    return true;
}

void buffer_remove(int at, int count) {
    if (count <= 0) return;
    char* p = state.line_buffer + at;
    std::memmove(p, p + count, static_cast<std::size_t>(tail_bytes(at + count)));
}

void buffer_cut(int at) {
    const int len = buffer_length();
    if (at < len) buffer_remove(at, len - at);
}

pool_count buffer_growth() {
    if (!state.line_buffer_active) return 0;
    return count_to_eof(state.line_buffer) - stored_bytes(state.buffered_line);
}

}  // namespace jex
