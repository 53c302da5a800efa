#include "editor/editor_state.h"

#include "editor/text/text_pool.h"
#include "editor/text/undo_history.h"

namespace jex {

editor_state state;
mode_flags modes;

void release_records() {
    for (window_info* w = state.window_list; w;) {
        window_info* next = w->next;
        delete w;
        w = next;
    }
    for (file_info* f = state.file_list; f;) {
        file_info* next = f->next;
        delete f;
        f = next;
    }
    // The list heads still point at deleted records here, so they are nulled before anything walks
    // them.
    forget_records();
}

void forget_records() {
    // The history names files and windows: it goes with them.
    forget_changes();
    state.window_list = nullptr;
    state.current_window = nullptr;
    state.file_list = nullptr;
    state.current_file = nullptr;
    state.block_file = nullptr;
    state.window_count = 0;
    state.file_count = 0;
}

void reset_editor_state() {
    release_records();
    release_pool();
    // Comes after release_records, since a fresh state has null list heads and undeleted records
    // would be unreachable.
    state = editor_state{};
    modes = mode_flags{};
}

}  // namespace jex
