/*
 * Opens files through the editor's own open_window and checks the window and file lists against
 * each other and against the screen layout. windows_consistent first walks the lists, recounting
 * windows per file and testing each window's own fields. It then sorts the visible windows by
 * position and follows them down the screen, returning at the first mismatch.
 */
#include "window_support.h"

#include <algorithm>
#include <vector>

#include "editor/editor_state.h"
#include "editor/windows/window_records.h"
#include "editor_fixture.h"

namespace jex_test {

using namespace jex;

window_info* open_text(std::string_view text, std::string_view name) {
    add_file(text, name);
    // On failure null is returned, but the file just added stays in the list without a window.
    if (open_window() != 0) return nullptr;
    return state.current_window;
}

::testing::AssertionResult windows_consistent() {
    std::vector<const window_info*> shown;
    int windows = 0;
    for (const window_info* w = state.window_list; w; w = w->next) {
        ++windows;
        if (w->next && w->next->prev != w) return ::testing::AssertionFailure() << "window list links broken";
        if (w->visible) shown.push_back(w);
        if (w->cursor_row < w->top_row || w->cursor_row > w->bottom_row)
            return ::testing::AssertionFailure() << "window " << char(w->letter) << ": cursor row " << w->cursor_row
                                                 << " outside rows " << w->top_row << "-" << w->bottom_row;
        // With top_row 1 and the cursor on row 4, three lines stand above it, so its line number
        // must be at least 4.
        if (w->cursor_row - w->top_row >= w->line_number)
            return ::testing::AssertionFailure() << "window " << char(w->letter) << ": empty rows above line 1";
        // Rows 1 to 10 with an overlap of 2 give a page of 8. A small window still moves by at
        // least one line.
        int page = std::max(1, w->bottom_row - w->top_row - state.page_overlap + 1);
        if (w->page_lines != page)
            return ::testing::AssertionFailure()
                   << "window " << char(w->letter) << ": page_lines " << w->page_lines << ", expected " << page;
        // Comparing only with earlier windows covers each pair once. Equal letters are allowed on
        // different files.
        for (const window_info* v = state.window_list; v != w; v = v->next)
            if (v->file == w->file && v->letter == w->letter)
                return ::testing::AssertionFailure() << "two windows with letter " << char(w->letter);
    }
    if (windows != state.window_count)
        return ::testing::AssertionFailure() << "window_count " << state.window_count << ", windows " << windows;
    int files = 0;
    for (const file_info* f = state.file_list; f; f = f->next) {
        ++files;
        int on_file = 0;
        for (const window_info* w = state.window_list; w; w = w->next) on_file += w->file == f;
        if (on_file != f->window_count)
            return ::testing::AssertionFailure()
                   << f->name << ": window_count " << f->window_count << ", windows " << on_file;
        if (on_file == 0) return ::testing::AssertionFailure() << f->name << " has no window";
    }
    if (files != state.file_count)
        return ::testing::AssertionFailure() << "file_count " << state.file_count << ", files " << files;
    // With no windows there is no current window or layout to check. The file list is empty too,
    // since a file without a window has already failed above.
    if (!state.window_list) return ::testing::AssertionSuccess();
    if (!state.current_window || !state.current_window->visible)
        return ::testing::AssertionFailure() << "current window not visible";

    // List order need not be screen order, so the windows are sorted from top to bottom before the
    // gaps are checked.
    std::sort(shown.begin(), shown.end(), [](auto a, auto b) { return a->top_row < b->top_row; });
    int next_header = 0;
    for (const window_info* w : shown) {
        // The header sits just above the text rows. A window with rows 1 to 10 has its header on
        // row 0, and the next header must be on row 11.
        if (w->top_row - 1 != next_header)
            return ::testing::AssertionFailure() << "window " << char(w->letter) << " has its header on row "
                                                 << w->top_row - 1 << ", expected " << next_header;
        next_header = w->bottom_row + 1;
    }
    // The last window must end exactly on message_row.
    if (next_header != state.message_row + 1)
        return ::testing::AssertionFailure() << "the windows end on row " << next_header - 1;
    return ::testing::AssertionSuccess();
}

std::string warning_row(std::string_view text) { return padded_row("Warning: " + std::string(text) + ": press a key"); }

}  // namespace jex_test
