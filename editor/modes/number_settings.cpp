#include "editor/modes/number_settings.h"

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/modes/decimal_answer.h"
#include "editor/screen/get_string.h"
#include "editor/screen/messages.h"
#include "editor/screen/status_line.h"

namespace jex {

namespace {

// The number typed at `prompt` with `shown` as the default; none on Esc.
std::optional<int> ask_number(const window_info* w, std::string_view prompt, int shown) {
    std::string answer = std::to_string(shown);
    if (get_string(prompt, w->bottom_row, answer, state.prompt_colour) != 0) return std::nullopt;
    return decimal_answer(answer);
}

}  // namespace

void set_tabs(window_info* w) {
    for (;;) {
        std::optional<int> n = ask_number(w, "Tab interval: ", modes.tab_size);
        if (!n) return;
        if (*n < 1) {
            // The tab commands divide by the interval.
            show_error(error_warning, w->bottom_row, "tab size too small");
        } else if (*n < 40) {
            modes.tab_size = *n;
            return;
        } else {
            show_error(error_warning, w->bottom_row, "tab size too long");
        }
    }
}

void set_left_margin(window_info* w) {
    std::optional<int> n =
        ask_number(w, "Enter new left margin (must be less than right margin) : ", modes.left_margin + 1);
    if (!n) return;
    const long v = static_cast<long>(*n) - 1;
    if (v < 0 || v >= modes.right_margin) {
        show_error(error_warning, w->bottom_row, "Left margin out of range.");
        return;
    }
    modes.left_margin = static_cast<int>(v);
    show_left_margin();
}

void set_right_margin(window_info* w) {
    std::optional<int> n =
        ask_number(w, "Enter new right margin (must be greater than left margin) : ", modes.right_margin + 1);
    if (!n) return;
    const long v = static_cast<long>(*n) - 1;
    if (v <= modes.left_margin || v > 255) {
        show_error(error_warning, w->bottom_row, "Right margin out of range.");
        return;
    }
    modes.right_margin = static_cast<int>(v);
    show_right_margin();
}

void set_paragraph_margin(window_info* w) {
    std::optional<int> n =
        ask_number(w, "Enter paragraph margin (must be less than right margin) : ", modes.paragraph_margin + 1);
    if (!n) return;
    const long v = static_cast<long>(*n) - 1;
    if (v < 0 || v >= modes.right_margin) {
        show_error(error_warning, w->bottom_row, "Paragraph margin out of range.");
        return;
    }
    modes.paragraph_margin = static_cast<int>(v);
    show_paragraph_margin();
}

}  // namespace jex
