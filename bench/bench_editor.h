// What the jex benchmarks share: a fresh editor with a pool of a given size,
// and the one file and one window a benchmark works in.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/text/text_pool.h"

// Editor state and screen at their start, and a pool of `bytes` bytes.
inline void start_bench_editor(std::size_t bytes) {
    jex::reset_editor_state();
    jex::init_screen();
    if (jex::allocate_pool_bytes(bytes) != 0) {
        std::fprintf(stderr, "no pool\n");
        std::exit(1);
    }
    jex::start_pool_text();
}

// A file record named "bench.txt" whose text starts at text_end.
inline jex::file_info* new_bench_file() {
    auto* f = new jex::file_info{};
    f->name = "bench.txt";
    f->text_start = jex::state.text_end;
    return f;
}

// The text just loaded at text_end, up to load_end, becomes the only file,
// named `name`, its end of file mark put behind it.
inline jex::file_info* take_loaded_file(const std::string& name) {
    using jex::state;
    auto* f = new jex::file_info{};
    f->name = name;
    f->text_start = state.text_end;
    *state.load_end = jex::eof_mark;
    state.text_end = f->file_end = state.load_end + 1;
    state.file_list = state.current_file = f;
    state.file_count = 1;
    return f;
}

// f, whose text ends at text_end, becomes the only file.
inline void make_only_file(jex::file_info* f) {
    using jex::state;
    state.load_end = f->file_end = state.text_end;
    state.file_list = state.current_file = f;
    state.file_count = 1;
}

// A fresh pool of `pool_bytes` bytes whose only file has `lines` lines of
// `width` letters. Every page of the pool is touched once, so no run pays
// first-touch faults.
inline jex::file_info* make_lettered_file(std::size_t pool_bytes, long lines, int width) {
    using jex::state;
    start_bench_editor(pool_bytes);
    std::memset(state.text_end, 0, static_cast<std::size_t>(state.pool_end - state.text_end));
    jex::file_info* f = new_bench_file();
    char* p = state.text_end;
    for (long i = 0; i < lines; ++i) {
        for (int k = 0; k < width; ++k) p[k] = static_cast<char>('a' + (i + k) % 26);
        p[width] = jex::line_end;
        p += width + 1;
    }
    *p++ = jex::eof_mark;
    f->line_count = lines;
    state.text_end = p;
    make_only_file(f);
    return f;
}

// f, whose text ends at text_end, becomes the only file, with one window on
// rows 1 to 22, its cursor row 12; the caller puts the cursor on a line.
inline jex::window_info* show_only_file(jex::file_info* f) {
    using jex::state;
    make_only_file(f);
    auto* w = new jex::window_info{};
    w->file = f;
    w->top_row = 1;
    w->bottom_row = 22;
    w->cursor_row = 12;
    w->page_lines = 21;
    w->visible = true;
    w->letter = 'a';
    f->window_count = 1;
    state.window_list = state.current_window = w;
    state.window_count = 1;
    return w;
}
