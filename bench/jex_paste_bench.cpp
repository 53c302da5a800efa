// A large paste from the terminal into jex: the bytes decoded in the pieces
// a terminal's reads give (4096 bytes), then the text put in at the cursor
// through the real main loop on the headless backend, in the middle of a file
// and into an empty one. Reports the time of each part and its rate.
// Usage: jex_paste_bench [paste size in MB [file size in MB]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/editor_state.h"
#include "editor/main_loop.h"
#include "editor/screen/console.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/headless_backend.h"
#include "platform/terminal/input_decoder.h"
#include "platform/terminal/program_exit.h"

namespace {

using namespace jex;

// Lines of prose with tabs and indentation, LF ends, about `bytes` long.
std::string paste_lines(std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 128);
    unsigned seed = 4321;
    while (text.size() < bytes) {
        seed = seed * 1103515245u + 12345u;
        if ((seed >> 8) % 3 == 0) text += "\t";
        text.append("pasted text of a line, ", 0, 10 + (seed >> 16) % 14);
        text += "with blanks at its end  \n";
    }
    return text;
}

// A file of `lines` short lines, one window with its cursor in the middle.
void open_file_of(long lines, std::size_t pool_bytes) {
    start_bench_editor(pool_bytes);
    file_info* f = new_bench_file();
    char* p = state.text_end;
    for (long i = 0; i < lines; ++i) {
        std::memcpy(p, "a line of the file\n", 19);
        p += 19;
    }
    f->line_count = lines;
    *p++ = eof_mark;
    state.text_end = p;
    make_only_file(f);
    auto* w = new window_info{};
    w->file = f;
    w->top_row = 1;
    w->bottom_row = state.message_row;
    w->cursor_row = 12;
    w->visible = true;
    w->letter = 'a';
    w->line = f->text_start;
    w->line_number = 1;
    while (w->line_number < lines / 2) {
        w->line = next_line(w->line);
        ++w->line_number;
    }
    f->window_count = 1;
    state.window_list = state.current_window = w;
    state.window_count = 1;
    redraw_screen(w);
}

double paste_through_main_loop(const std::string& text) {
    plat::headless_backend keys;
    plat::set_backend(&keys);
    keys.paste(text);
    auto start = clock_type::now();
    try {
        run_editor();
    } catch (const plat::script_used_up&) {}
    double t = seconds_since(start);
    plat::set_backend(nullptr);
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    double paste_mb = argc > 1 ? std::atof(argv[1]) : 8;
    double file_mb = argc > 2 ? std::atof(argv[2]) : 80;
    const std::string text = paste_lines(static_cast<std::size_t>(paste_mb * 1024 * 1024));
    const double mb = static_cast<double>(text.size()) / (1024 * 1024);

    // As the terminal sends it: CR line ends between the markers.
    std::string sent = "\x1b[200~" + text + "\x1b[201~";
    for (char& c : sent)
        if (c == '\n') c = '\r';
    auto start = clock_type::now();
    plat::decoder_state st;
    std::string pending;
    std::size_t events = 0;
    for (std::size_t at = 0; at < sent.size(); at += 4096) {
        pending.append(sent, at, 4096);
        auto r = plat::decode_input(pending, false, st);
        pending.erase(0, r.consumed);
        events += r.events.size();
    }
    double decode = seconds_since(start);
    std::printf("decode %.1f MB paste in 4096-byte reads: %.3f s (%.0f MB/s), %zu event\n", mb, decode, mb / decode,
                events);

    long lines = static_cast<long>(file_mb * 1024 * 1024 / 19);
    std::size_t pool = static_cast<std::size_t>((file_mb + 2 * paste_mb + 64) * 1024 * 1024);
    open_file_of(lines, pool);
    double middle = paste_through_main_loop(text);
    std::printf("paste into the middle of a %.0f MB file: %.3f s (%.0f MB/s), %ld lines now\n", file_mb, middle,
                mb / middle, state.file_list->line_count);
    open_file_of(0, pool);
    double empty = paste_through_main_loop(text);
    std::printf("paste into an empty file: %.3f s (%.0f MB/s), %ld lines now\n", empty, mb / empty,
                state.file_list->line_count);
    reset_editor_state();
    return 0;
}
