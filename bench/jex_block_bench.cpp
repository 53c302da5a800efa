// Timing of the block operations on large text: copy and move of a 100 MB
// line block inside a 200 MB file (one gap opened, one closed), each compared
// with a memmove of the same 100 MB measured here; and a box copy of 80
// columns by 10,000 lines, which goes through the line buffer line by line.
// A second window sits at the file's end, so the window repair walks too.
// Then the multi-line table: each command that changes many lines at the top
// of a file, with a little text behind it and with much (its cost should
// follow what it changes, not the text behind): box copy, kopy, move,
// overlay, fill and group delete of 1,000 lines x 10 columns, tab expansion
// of 1,000 lines, a paste of 10,000 lines, format paragraph and format text
// of a 10,000-line paragraph (alone and with 200 MB behind), and Enter (one line: one move of the text behind, for
// comparison).
// Usage: jex_block_bench [size of the file in MB [text behind, small and
// large, in MB]]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_editor.h"
#include "bench/bench_support.h"
#include "editor/blocks/block_operation.h"
#include "editor/blocks/range_block_moves.h"
#include "editor/blocks/tab_expansion.h"
#include "editor/commands/line_breaking.h"
#include "editor/format/paragraph_formatting.h"
#include "editor/command_numbers.h"
#include "editor/editor_state.h"
#include "editor/screen/console.h"
#include "editor/text/line_walking.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "platform/terminal/headless_backend.h"

namespace {

using namespace jex;

window_info* add_window_at(file_info* f, long line, int top, int bottom) {
    auto* w = new window_info{};
    w->file = f;
    w->top_row = top;
    w->bottom_row = bottom;
    w->cursor_row = top;
    w->page_lines = bottom - top;
    w->visible = true;
    w->letter = 'a' + f->window_count++;
    w->line = lines_forward(f->text_start, line - 1);
    w->line_number = line;
    w->next = state.window_list;
    if (state.window_list) state.window_list->prev = w;
    state.window_list = w;
    ++state.window_count;
    return w;
}


void mark(file_info* f, block_kind kind, long bl, int bc, long el, int ec) {
    state.block_marked = true;
    state.block_file = f;
    f->block_kind = kind;
    f->block_begin_line = bl;
    f->block_begin_col = bc;
    f->block_end_line = el;
    f->block_end_col = ec;
}

double run(int command, window_info* w) {
    state.command = command;
    auto start = clock_type::now();
    block_operation(w);
    return seconds_since(start);
}

// One command of the multi-line table on a fresh file of 100-byte lines
// holding `behind_mb` MB of text behind its first 10,000 lines; seconds.
double multi_line_once(const std::string& what, long behind_mb) {
    const long lines = 10000 + behind_mb * (1 << 20) / 100;
    file_info* f = make_lettered_file(static_cast<std::size_t>(lines) * 100 + (std::size_t{96} << 20), lines, 99);
    // A second window at the file's end, except for the formatting: a window
    // below the paragraph keeps the text behind it in place.
    const bool formatting = what.rfind("format", 0) == 0;
    add_window_at(f, formatting ? 1 : lines, 12, 22);
    window_info* w = add_window_at(f, 1, 1, 10);
    state.current_window = w;
    if (what == "paste 10,000 lines") {
        static std::string text;
        for (int i = 0; text.empty() && i < 10000; ++i) text += "a pasted line of text, about sixty bytes long, number " + std::to_string(i) + "\n";
        auto start = clock_type::now();
        insert_text_at_cursor(w, text.data(), static_cast<pool_count>(text.size()));
        return seconds_since(start);
    }
    if (what == "Enter") {
        w->text_col = 40;
        auto start = clock_type::now();
        new_line(w);
        return seconds_since(start);
    }
    if (formatting) {
        // A paragraph of 10,000 lines of 99 characters of prose, then a
        // blank line, then the text behind.
        static const std::string prose = "lorem ipsum dolor sit amet, consectetur adipiscing elit. sed do eiusmod ";
        pool_pos p = f->text_start;
        for (int i = 0; i < 10000; ++i) {
            pool_pos line = p;
            for (int k = 0; k < 99; ++k) line[k] = prose[static_cast<std::size_t>(i * 7 + k) % prose.size()];
            p = next_line(p);
        }
        std::memset(p, ' ', 99);  // the blank line after it
        auto start = clock_type::now();
        if (what == "format paragraph")
            format_paragraph(w);
        else
            format_text(w);
        return seconds_since(start);
    }
    if (what == "tab expansion") {
        // A tab in each of 1,000 lines of a line block.
        pool_pos p = f->text_start;
        for (int i = 0; i < 1000; ++i, p = next_line(p)) p[5] = '\t';
        mark(f, line_block, 1, 0, 1000, 0);
                auto start = clock_type::now();
        expand_block_tabs(w);
        return seconds_since(start);
    }
    mark(f, box_block, 1, 0, 1000, 9);
    w->text_col = 50;
    int command = cmd::copy_block;
    if (what == "box kopy") command = cmd::kopy_block;
    if (what == "box move") command = cmd::move_block;
    if (what == "box overlay") command = cmd::overlay_block;
    if (what == "box group delete") command = cmd::delete_block;
    if (what == "box fill") {
        // The fill character comes from the key script.
        static plat::headless_backend keys;
        keys.type("#");
        plat::set_backend(&keys);
        command = cmd::fill_block;
    }
    double t = run(command, w);
    return t;
}

void multi_line_table(long small_mb, long large_mb) {
    std::printf("\nmulti-line commands at the top of a file, by the text behind them (medians of 3):\n");
    std::printf("  %-20s %9s %9s  %s\n", "command", (std::to_string(small_mb) + " MB").c_str(),
                (std::to_string(large_mb) + " MB").c_str(), "large / small");
    plat::headless_backend backend;
    for (const char* what : {"box copy", "box kopy", "box move", "box overlay", "box fill", "box group delete",
                             "tab expansion", "paste 10,000 lines", "format paragraph", "format text", "Enter"}) {
        std::vector<double> small_t, large_t;
        // The paragraphs alone, and with 200 MB behind.
        const bool paragraph = std::string(what).rfind("format", 0) == 0;
        const long low = paragraph ? 0 : small_mb, high = paragraph ? 200 : large_mb;
        for (int rep = 0; rep < 3; ++rep) {
            plat::set_backend(&backend);
            small_t.push_back(multi_line_once(what, low));
            plat::set_backend(&backend);
            large_t.push_back(multi_line_once(what, high));
        }
        std::printf("  %-20s %7.2f ms %7.2f ms  %6.2fx%s\n", what, median(small_t) * 1e3, median(large_t) * 1e3,
                    median(large_t) / median(small_t), paragraph ? "  (alone, and with 200 MB behind)" : "");
    }
    plat::set_backend(&backend);
}

}  // namespace

int main(int argc, char** argv) {
    const long mb = argc > 1 ? std::atol(argv[1]) : 200;
    plat::headless_backend backend;
    plat::set_backend(&backend);

    const int width = 79;  // 80 bytes a line
    const long lines = mb * (1 << 20) / (width + 1);
    const long half = lines / 2;
    const std::size_t pool = static_cast<std::size_t>(mb) * 3 / 2 * (1 << 20) + (std::size_t{64} << 20);
    const double block_mb = static_cast<double>(half) * (width + 1) / (1 << 20);

    std::vector<double> copy_t, move_t, memmove_t, move_memmove_t;
    for (int rep = 0; rep < 3; ++rep) {
        // Copy: the first half of the file to its end.
        file_info* f = make_lettered_file(pool, lines, width);
        add_window_at(f, lines, 12, 22);
        window_info* w = add_window_at(f, lines, 1, 10);
        state.current_window = w;
        mark(f, line_block, 1, 0, half, 0);
        copy_t.push_back(run(cmd::copy_block, w));
        if (f->line_count != lines + half) return 1;

        // Memmove of the same bytes, in the same pool.
        const std::size_t bytes = static_cast<std::size_t>(half) * (width + 1);
        auto start = clock_type::now();
        std::memmove(f->text_start + 4096, f->text_start, bytes);
        memmove_t.push_back(seconds_since(start));

        // Move: the first half to below the line after it (gap opened behind
        // the block, then the block's range closed).
        f = make_lettered_file(pool, lines, width);
        add_window_at(f, lines, 12, 22);
        w = add_window_at(f, half + 1, 1, 10);
        state.current_window = w;
        mark(f, line_block, 1, 0, half, 0);
        pool_pos text = f->text_start;
        const pool_count total = f->file_end - text;
        move_t.push_back(run(cmd::move_block, w));
        if (f->line_count != lines) return 1;

        // The same three moves as plain memmoves: the text behind the gap,
        // the copy into it, the close of the old range.
        const pool_count z = static_cast<pool_count>(bytes);
        const pool_count at = z + width + 1 + width + 1;
        start = clock_type::now();
        std::memmove(text + at + z, text + at, static_cast<std::size_t>(total - at));
        std::memmove(text + at, text, static_cast<std::size_t>(z));
        std::memmove(text, text + z, static_cast<std::size_t>(total));
        move_memmove_t.push_back(seconds_since(start));
    }
    const double mm = median(memmove_t);
    std::printf("file %ld MB, line block %.1f MB (%ld lines)\n", mb, block_mb, half);
    std::printf("memmove of the block's bytes: %8.1f ms\n", mm * 1e3);
    std::printf("line block copy:              %8.1f ms  (%.2fx the memmove)\n", median(copy_t) * 1e3,
                median(copy_t) / mm);
    const double mm3 = median(move_memmove_t);
    std::printf("line block move:              %8.1f ms  (%.2fx the memmove of the block)\n", median(move_t) * 1e3,
                median(move_t) / mm);
    std::printf(
        "  its three memmoves alone:   %8.1f ms  (%.0f MB: the text behind the gap, the copy, the close;"
        " the move takes %.2fx)\n",
        mm3 * 1e3, block_mb * 4, median(move_t) / mm3);

    // Box copy: 80 columns by 10,000 lines, to the right of the box on its own lines.
    std::vector<double> box_t;
    for (int rep = 0; rep < 3; ++rep) {
        file_info* f = make_lettered_file(std::size_t{64} << 20, 10000, 100);
        window_info* w = add_window_at(f, 1, 1, 22);
        w->text_col = 100;
        state.current_window = w;
        mark(f, box_block, 1, 0, 10000, 79);
        box_t.push_back(run(cmd::copy_block, w));
        if (line_length(f->text_start) != 180) return 1;
    }
    std::printf("box copy 80 x 10,000 in a %.1f MB file: %8.1f ms\n", 10000 * 101 / 1048576.0, median(box_t) * 1e3);
    multi_line_table(argc > 2 ? std::atol(argv[2]) : 1, argc > 3 ? std::atol(argv[3]) : 50);
    plat::set_backend(nullptr);
    return 0;
}
