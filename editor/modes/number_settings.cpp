#include "editor/modes/number_settings.h"

#include <optional>
#include <string>
#include <string_view>

#include "editor/editor_state.h"
#include "editor/screen/decimal_answer.h"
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

// The left and paragraph margins are checked against the right margin only,
// the right margin against the left margin only (all 0-based).
bool left_of_right(long v) { return v >= 0 && v < modes.right_margin; }
bool right_of_left(long v) { return v > modes.left_margin && v <= 255; }

// Asks once for a margin shown 1-based; a usable answer is stored and shown
// on the status line, any other is refused with the warning.
void ask_margin(const window_info* w, int& margin, std::string_view prompt, bool (*usable)(long), const char* refusal,
                void (*show)()) {
    std::optional<int> n = ask_number(w, prompt, margin + 1);
    if (!n) return;
    const long v = static_cast<long>(*n) - 1;
    if (!usable(v)) {
        show_error(error_warning, w->bottom_row, refusal);
        return;
    }
    margin = static_cast<int>(v);
    show();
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
    ask_margin(w, modes.left_margin, "Enter new left margin (must be less than right margin) : ", left_of_right,
               "Left margin out of range.", show_left_margin);
}

void set_right_margin(window_info* w) {
    ask_margin(w, modes.right_margin, "Enter new right margin (must be greater than left margin) : ", right_of_left,
               "Right margin out of range.", show_right_margin);
}

void set_paragraph_margin(window_info* w) {
    ask_margin(w, modes.paragraph_margin, "Enter paragraph margin (must be less than right margin) : ", left_of_right,
               "Paragraph margin out of range.", show_paragraph_margin);
}

}  // namespace jex
