/*
 * Reads one line key by key into an input_line, which redraws the field after each change. The
 * loop blinks the cursor text until a key is waiting and then acts on it: extended codes delete or
 * paste, Backspace deletes, Tab is ignored, and other characters are added while there is room.
 * Enter is the loop's one way out, and the colours and cursor shape saved at the start are put
 * back after it.
 */
#include "formatter/screens/text_input.h"

#include <cstdint>

#include "formatter/screens/fenk_pause.h"
#include "platform/pc/colours.h"
#include "platform/pc/input_news.h"
#include "platform/pc/keyboard.h"
#include "platform/pc/text_screen.h"
#include "platform/window_kit/format.h"
#include "platform/window_kit/text_output.h"

namespace fenk {

using namespace plat::pc_colours;

namespace {

struct input_line {
    int row, col;
    std::size_t field;
    std::string text;

    std::string shown() const { return text.size() <= field ? text : kit::fit_keeping_the_end(text, field); }
    // Counts the text shown, not the text stored: with 40 characters in a 15-column field the
    // cursor stands at col + 15.
    int insertion_col() const { return col + static_cast<int>(shown().size()); }

    void add(char c) {
        text += c;
        kit::write_text(row, col, shown());
    }

    void delete_last() {
        if (text.empty()) return;
        // Blank the whole old text and the cursor cell after it, then write
        // what is left.
        kit::write_text(row, col, std::string(shown().size() + 1, ' '));
        text.pop_back();
        kit::write_text(row, col, shown());
    }
};

}  // namespace

std::string text_input(int max_chars, int row, int col, const char* cursor_text, int colour, int field_width) {
    int old_colour = kit::text_colour();
    int old_background = kit::text_background();
    std::uint16_t old_shape = plat::screen().cursor_shape;
    kit::set_text_background(black);
    plat::set_cursor_shape(plat::cursor_shape_hidden);
    kit::set_text_colour(colour);

    // Without a field_width the field is as wide as max_chars, so the text never has to scroll.
    input_line in{row, col, static_cast<std::size_t>(field_width > 0 ? field_width : max_chars), {}};
    for (;;) {
        bool full = static_cast<int>(in.text.size()) >= max_chars;
        if (full) {
            kit::write_text(row, in.insertion_col(), cursor_text);  // stands still
        } else {
            // A key is looked for only after both halves of a blink, so the cursor cell is blank
            // again when the key is handled.
            while (!plat::kbhit()) {
                kit::write_text(row, in.insertion_col(), cursor_text);
                fenk_pause(80);
                kit::write_text(row, in.insertion_col(), " ");
                fenk_pause(80);
            }
        }
        int c = plat::getch();
        // 0 or 0xE0 announces an extended key whose code is the next getch. Left unread, that code
        // would be taken as typed text on the next round: 0x53 is also 'S'.
        if (c == 0 || c == 0xE0) {
            int code = plat::getch();
            if (code == 0x53 || code == 0x4B) in.delete_last();  // Del, Left
            if (code == plat::paste_scan) {
                for (char ch : plat::paste_text()) {
                    // The limit is tested for each pasted character, because full was worked out
                    // before the paste began.
                    if (static_cast<int>(in.text.size()) >= max_chars || ch == '\n') break;
                    if (static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) in.add(ch);
                }
            }
            continue;
        }
        if (c == '\r') break;
        if (c == 8) {
            in.delete_last();
            continue;
        }
        if (full || c == '\t') continue;
        in.add(static_cast<char>(c));
    }

    // Clears the cursor cell, which still holds the cursor text if the field was full.
    kit::write_text(row, in.insertion_col(), " ");
    kit::set_text_colour(old_colour);
    plat::set_cursor_shape(old_shape);
    kit::set_text_background(old_background);
    return in.text;
}

}  // namespace fenk
