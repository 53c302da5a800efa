#include "editor_fixture.h"

#include <cstring>

#include "editor/screen/console.h"
#include "editor/text/line_walking.h"
#include "editor/text/record_links.h"
#include "editor/text/text_pool.h"
#include "platform/terminal/backend.h"
#include "support/screen_text.h"

namespace jex_test {

using namespace jex;

void editor_test::SetUp() {
    reset_editor_state();
    testing_support::reset_platform();
    // The backend goes in before init_screen, so that the screen is set up on the scripted one.
    plat::set_backend(&keys_);
    init_screen();
    ASSERT_EQ(allocate_pool_bytes(pool_bytes_), 0);
    start_pool_text();
}

void editor_test::TearDown() {
    reset_editor_state();
    // keys_ is a member of the test object, so the platform must let go of it before the object is
    // destroyed.
    plat::set_backend(nullptr);
    testing_support::reset_platform();
}

file_info* add_file(std::string_view text, std::string_view name) {
    auto* f = new file_info{};
    f->name = std::string(name);
    f->text_start = state.text_end;
    // The pool must have text.size() + 1 bytes free, the extra one for the mark.
    std::memcpy(state.text_end, text.data(), text.size());
    state.text_end[text.size()] = eof_mark;
    state.text_end += text.size() + 1;
    state.load_end = state.text_end;
    // file_end is one past the mark: "ab\n" takes 4 bytes, so file_end is text_start + 4 and the
    // next file starts there.
    f->file_end = state.text_end;
    // Only LFs count, so "abc\nlast" has a line_count of 1 although it shows two lines.
    for (char c : text) f->line_count += c == '\n';
    f->attributes = 0x20;
    // The text goes to the end of the pool but the record goes after current_file. List order
    // matches pool order, as records_consistent demands, when current_file is the last in the
    // list.
    link_record_after(f, state.current_file, state.file_list);
    state.current_file = f;
    f->file_number = ++state.file_count;
    return f;
}

window_info* add_window(file_info* f, int top_row, int bottom_row) {
    auto* w = new window_info{};
    w->file = f;
    w->line = f->text_start;
    w->line_number = 1;
    w->top_row = top_row;
    w->bottom_row = bottom_row;
    w->cursor_row = top_row;
    w->page_lines = bottom_row - top_row;
    w->visible = true;
    w->letter = f->next_window_letter++;
    ++f->window_count;
    link_record_after(w, state.current_window, state.window_list);
    state.current_window = w;
    ++state.window_count;
    return w;
}

pool_pos line_start(const file_info* f, long n) {
    pool_pos p = f->text_start;
    // When next_line gives null the walk stops and null is returned, so n must be a line the file
    // has.
    for (long i = 1; i < n && p; ++i) p = next_line(p);
    return p;
}

void go_to_line(window_info* w, long n, int row) {
    // The column fields are left as they were; place_cursor sets those too.
    w->line = line_start(w->file, n);
    w->line_number = n;
    w->cursor_row = row;
}

std::string file_text(const file_info* f) { return std::string(f->text_start, f->file_end - 1); }

::testing::AssertionResult records_consistent() {
    // Files must lie back to back in list order, the first at pool_start and the last ending at
    // text_end.
    pool_pos expected_start = state.pool_start;
    for (const file_info* f = state.file_list; f; f = f->next) {
        if (f->text_start != expected_start)
            return ::testing::AssertionFailure() << "file " << f->name << " does not start where the previous ended";
        if (f->file_end[-1] != eof_mark)
            return ::testing::AssertionFailure() << "file " << f->name << " has no 0x1A before file_end";
        long lfs = 0;
        // The loop stops before the closing mark, so a mark found here would cut the file short.
        for (const char* p = f->text_start; p < f->file_end - 1; ++p) {
            if (*p == eof_mark) return ::testing::AssertionFailure() << "0x1A inside " << f->name;
            lfs += *p == '\n';
        }
        if (lfs != f->line_count)
            return ::testing::AssertionFailure() << f->name << ": line_count " << f->line_count << ", LFs " << lfs;
        expected_start = f->file_end;
    }
    if (expected_start != state.text_end) return ::testing::AssertionFailure() << "text_end is not after the last file";
    for (const window_info* w = state.window_list; w; w = w->next) {
        // Walking again from text_start finds a window whose pointer was not moved along when text
        // before it grew or shrank.
        pool_pos want = line_start(w->file, w->line_number);
        if (w->line != want)
            return ::testing::AssertionFailure() << "window " << static_cast<char>(w->letter) << " of " << w->file->name
                                                 << ": line is not the start of line " << w->line_number;
    }
    return ::testing::AssertionSuccess();
}

void write_row(int row, std::string_view text) {
    for (std::size_t i = 0; i < text.size() && i < 80; ++i)
        plat::put_cell(row, static_cast<int>(i), static_cast<std::uint8_t>(text[i]), 0x07);
}

std::string padded_row(std::string_view text) {
    std::string row(text.substr(0, 80));
    row.resize(80, ' ');
    return row;
}

std::string cells(int row, int col, int count) { return testing_support::screen_text(row, col, count); }
std::uint8_t attr_at(int row, int col) { return testing_support::screen_attr(row, col); }

plat::keystroke bios(std::uint16_t code, std::uint8_t shift) { return plat::keystroke{code, shift}; }

}  // namespace jex_test
