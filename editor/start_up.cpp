#include "editor/start_up.h"

#include "editor/editor_state.h"
#include "editor/files/edit_file.h"
#include "editor/files/next_file.h"
#include "editor/keys/read_key.h"
#include "editor/main_loop.h"
#include "editor/screen/console.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/screen_drawing.h"
#include "editor/text/cut_short_files.h"
#include "editor/text/text_pool.h"
#include "editor/windows/window_records.h"
#include "editor/windows/window_tiling.h"

namespace jex {

void init_editor() {
    init_screen();
    // Every wait for a key follows a resize at once.
    set_resize_follower(follow_resize_at);
    if (allocate_pool() != 0) show_error(error_fatal, state.message_row, "out of memory???");
    state.find_pattern.clear();
    state.pattern_undefined = -1;
    state.search_case = ignore_case;
    start_pool_text();
    state.block_marked = false;
    forget_records();
    state.undelete_count = -1;
    state.page_overlap = 1;
    state.indicator_shown = false;
    clear_screen();
}

void start_editor() {
    int result = -1;
    if (state.arg_count <= 1) {
        state.edit_file_answer.clear();
        // Giving up or entering an empty name returns at once, without reaching run_editor.
        if (get_string("File name to edit : ", state.message_row, state.edit_file_answer, state.text_colour) != 0 ||
            state.edit_file_answer.empty())
            return;
        result = load_file(state.edit_file_answer);
        // A window is opened only when the load succeeded.
        if (result == 0) result = open_window();
    } else {
        result = edit_next_file(nullptr);
        // A first file loaded only in part ends the editor as well.
        if (result == 0 && is_cut_short(state.current_file)) result = 1;
    }
    // After a failure run_editor is still called, but with the request to quit already set.
    state.quit_requested = result != 0 ? 1 : 0;
    if (result == 0) {
        redraw_screen(state.current_window);
        set_cursor_shape(modes.insert_mode ? state.insert_cursor : state.overwrite_cursor);
    }
    run_editor();
}

}  // namespace jex
