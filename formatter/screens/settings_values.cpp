#include "formatter/screens/settings_values.h"

#include <string>

#include "formatter/conversion/text_helpers.h"
#include "formatter/fenk_globals.h"
#include "formatter/screens/text_input.h"
#include "platform/pc/colours.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/text_output.h"
#include "platform/window_kit/windows.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

constexpr kit::rect mask_prompt_window{9, 24, 11, 53};
constexpr kit::rect path_prompt_window{9, 20, 11, 57};
constexpr int value_col = 46;
constexpr int path_field = 18;        // from column 46 to the panel's right border
constexpr int path_input_field = 15;  // the Write_Path prompt shows this much of the path
constexpr int path_input_max = 4095;  // and takes a whole Linux path
const char cursor_text[] = "\263";

// The added spaces wipe what is left of a longer old value: at width 5, "*.C" becomes "*.C  " and
// covers an old "*.TXT". Text that is already wide enough is returned whole, not cut.
std::string padded(std::string s, std::size_t width) {
    if (s.size() < width) s.resize(width, ' ');
    return s;
}

void write_value(int row, const std::string& text) {
    kit::set_text_colour(yellow);
    kit::set_text_background(light_grey);
    kit::write_text(row, value_col, text);
}

// "ON " carries a space so that it covers all three letters of "OFF".
const char* on_off(int flag) { return flag ? "ON " : "OFF"; }

// Write_Path as shown: in upper case, cut to its field (the end of a long
// path is the part that tells paths apart). The path itself keeps its case:
// on a case-sensitive file system an upper-cased path names another directory.
void write_path_value() {
    std::string shown = kit::fit_keeping_the_end(upper_case(session_defaults.Write_Path), std::size_t{path_field});
    kit::set_text_colour(blue);
    kit::set_text_background(cyan);
    kit::write_text(17, value_col, std::string(15, ' '));
    kit::write_text(17, value_col, padded(shown, path_field));
    kit::set_text_colour(yellow);
    kit::set_text_background(light_grey);
}

// The mask prompt window; returns what was typed (empty: nothing changes).
std::string ask_mask() {
    // This window is still open on return; both callers close it, also when nothing was typed.
    kit::open_window(mask_prompt_window, 0, attr(light_blue, black), attr(green, black));
    kit::add_shadow(attr(light_grey, black));
    kit::print(" \033A%cEnter new Mask:   *.", attr(yellow, black));
    // The window's inside begins at screen column 26 and the prompt is 21 characters long, filling
    // columns 26 to 46, so the input starts at 47. The prompt already shows "*.", so just the
    // extension is typed, at most three characters.
    return text_input(3, 11, 47, cursor_text, yellow);
}

}  // namespace

int stepped_column(int value) {
    // Going through 0 lets the increment below give 1, so stepping never returns 0 for a column
    // from 0 to 79.
    if (value == 79) value = 0;
    if (value < 80) ++value;
    return value;
}

void write_all_setting_values() {
    write_value(10, session_defaults.Header_Check ? "ON " : "OFF  ");
    write_value(11, kit::format("%d ", session_defaults.Delete_Start));
    write_value(12, kit::format("%d ", session_defaults.Delete_Count));
    write_value(13, upper_case(session_defaults.Read_Mask) + " ");
    write_value(14, "*" + upper_case(session_defaults.Write_Mask) + " ");
    write_value(15, on_off(session_defaults.No_Delete));
    write_path_value();
}

void toggle_header_check() {
    session_defaults.Header_Check = session_defaults.Header_Check ? 0 : 1;
    write_value(10, on_off(session_defaults.Header_Check));
}

void step_delete_start() {
    session_defaults.Delete_Start = static_cast<std::int16_t>(stepped_column(session_defaults.Delete_Start));
    // The space after the number wipes the second digit when 79 goes round to 1.
    write_value(11, kit::format("%d ", session_defaults.Delete_Start));
}

void step_delete_count() {
    session_defaults.Delete_Count = static_cast<std::int16_t>(stepped_column(session_defaults.Delete_Count));
    write_value(12, kit::format("%d ", session_defaults.Delete_Count));
}

void enter_read_mask() {
    std::string typed = ask_mask();
    // Enter alone keeps the old mask instead of setting a bare "*.".
    if (typed.empty()) {
        kit::close_window();
        return;
    }
    // Typing txt stores "*.txt". Write_Mask is stored without the star, as in ".fnk", and gets one
    // just for display.
    session_defaults.Read_Mask = "*." + typed;
    kit::close_window();
    // rebuild_pick_spec joins the drive indicator and Read_Mask, so both must be up to date before
    // it is called.
    state.drive_indicator = state.drive_list[static_cast<std::size_t>(state.current_drive_index)];
    rebuild_pick_spec();
    write_value(13, padded(upper_case(session_defaults.Read_Mask), 5));
}

void enter_write_mask() {
    std::string typed = ask_mask();
    if (typed.empty()) {
        kit::close_window();
        return;
    }
    session_defaults.Write_Mask = "." + typed;
    kit::close_window();
    write_value(14, padded("*" + upper_case(session_defaults.Write_Mask), 5));
}

void toggle_no_delete() {
    session_defaults.No_Delete = session_defaults.No_Delete ? 0 : 1;
    write_value(15, on_off(session_defaults.No_Delete));
}

void enter_write_path() {
    kit::open_window(path_prompt_window, 0, attr(light_blue, black), attr(green, black));
    kit::add_shadow(attr(light_grey, black));
    kit::print(" \033A%cEnter new Path:", attr(yellow, black));
    std::string typed = text_input(path_input_max, 11, 38, cursor_text, yellow, path_input_field);
    // Fewer than three characters, such as "c:" or Enter alone, leave the old path in place. The
    // value is redrawn either way.
    if (typed.size() > 2) session_defaults.Write_Path = typed;
    kit::close_window();
    write_path_value();
}

}  // namespace fenk
