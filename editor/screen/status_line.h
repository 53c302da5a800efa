// The status line on status_row: file and window counts, free pool space,
// the modes and the search indicator. Each field has its own routine for the
// command that changes it.
#pragma once
#include <cstdint>

namespace jex {

// The whole line.
void draw_status_line();

void show_file_count();        // "F=" value, column 3
void show_window_count();      // "W=" value, column 8
void show_free_memory();       // "mem=" value, columns 16-23
void show_indent_mode();       // column 24
void show_search_case();       // column 32
void show_left_margin();       // column 41
void show_right_margin();      // columns 43-48
void show_paragraph_margin();  // column 53
void show_word_wrap();         // column 56
void show_line_ending();       // column 60
void show_trim();              // column 66
void show_eof_mark();          // column 77
void show_cursor_sync();       // column 78
void show_insert_mode();       // column 79

// Search indicator texts on the status line.
enum search_indicator : int { indicator_blank = 0, indicator_wrapped = 1, indicator_searching = 2 };

// One of the three ten-character indicator texts at column 67 of status_row.
void show_search_indicator(int index, std::uint8_t attr);

// The free-space figure in at most seven characters, so that one blank of
// its eight cells stays before "Indent": bytes, else K, else M, else G units.
// Writes the characters and a NUL into out.
void format_free_space(long long bytes, char out[9]);

}  // namespace jex
